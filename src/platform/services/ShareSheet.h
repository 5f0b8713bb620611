#pragma once

#include "platform/host/Bitmap.h"

#include <optional>
#include <string>

namespace services {

struct ShareContent {
    std::string text;
    std::string link;
    std::optional<host::Bitmap> picture;
    std::string pictureUrl;
    std::string sourceUrl;
};

/// The system's share sheet. It does not tell what the user chose.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void open(const ShareContent& content) = 0;
};

/// Puts the text and the link on the clipboard, saves the picture beside the outbox "shares", and says where.
class LocalShareSheet final : public ShareSheet {
public:
    void open(const ShareContent& content) override;
};

} // namespace services
