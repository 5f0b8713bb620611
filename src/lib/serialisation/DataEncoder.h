#pragma once

#include <string>
#include <string_view>

namespace lib {

/// Disguises the keys and leaves of a save. A serialiser owns one.
class DataEncoderInterfaceClass {
public:
    virtual ~DataEncoderInterfaceClass() = default;

    /// For encoders that have a key.
    virtual void SetEncryptionKey(std::string_view /*key*/) {}
    virtual std::string EncodeToString(std::string_view text) const = 0;
    virtual std::string DecodeFromString(std::string_view text) const = 0;

    /// The encoded text after its length as 16 big-endian bits. Throws when it is too long for that.
    std::string EncodeToByteArray(std::string_view text) const;
    /// Takes one such text off the front of the bytes. Throws when they end too soon.
    std::string DecodeFromByteArray(std::string_view& bytes) const;
};

class DataEncoderROT13Class final : public DataEncoderInterfaceClass {
public:
    std::string EncodeToString(std::string_view text) const override;
    std::string DecodeFromString(std::string_view text) const override;
};

} // namespace lib
