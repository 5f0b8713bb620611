#pragma once

#include "platform/core/Files.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A connection to an SQLite file, for one thread at a time. Other processes may have the file open too. Failures throw
/// `StorageError`.
class Database final {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    explicit Database(const core::Path& file);

    /// Runs one statement. It is a literal, so that data can only come in as parameters; each is compiled once.
    template <std::size_t N>
    std::vector<Row> run(const char (&sql)[N], std::initializer_list<Parameter> parameters = {})
    {
        return execute(sql, parameters);
    }

    /// All of the work is on disk when this returns, or none of it when it throws.
    void transaction(const std::function<void()>& work);
    /// Within a transaction: undoes just this work when it throws.
    void savepoint(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::vector<Row> execute(const char* sql, std::initializer_list<Parameter> parameters);
    sqlite3_stmt* compiled(const char* sql);
    void check(int result) const;
    bool inTransaction() const;

    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

} // namespace server
