#pragma once

#include "tovan/model/ModelHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace tovan {

/// One key of a record's JSON form, with the accessors behind it.
template <class Record>
struct WireField {
    std::string_view key;
    std::string (Record::*get)() const;
    void (Record::*set)(std::string_view);
};

/// The base of the records that travel as a flat JSON object of texts which names its own type under "model". A record
/// supplies that name as `MODEL`, its keys as `description()`, and a constructor that takes the host.
template <class Record>
class ModelClass {
public:
    core::Value toJSON() const
    {
        core::Value::Map object;
        for (const auto& field : Record::description())
            object.emplace_back(field.key, (static_cast<const Record&>(*this).*field.get)());
        object.emplace_back("model", Record::MODEL);
        return object;
    }

    /// Throws when the object is of another type. An unknown key is reported silently and skipped.
    static std::shared_ptr<Record> ToModel(ModelHost& host, const core::Value& object)
    {
        const std::string model = object["model"].toText();
        if (model != Record::MODEL)
            throw std::runtime_error("ModelClass.ToModel() expected " + std::string(Record::MODEL) + " but found '" +
                                     model + "'");
        auto record = std::make_shared<Record>(host);
        const auto fields = Record::description();
        for (const auto& [key, value] : object.entries()) {
            if (const auto field = std::ranges::find(fields, key, &WireField<Record>::key); field != fields.end())
                (*record.*field->set)(value.toText());
            else if (key != "model" && key != "uid")
                host.HandleError(fmt::format("ModelClass.ToModel() for {} found invalid property '{}' with value {}",
                                             model, key, value.toText("null")),
                                 true);
        }
        return record;
    }
};

/// The JSON array of a list of shared records.
template <class Records>
core::Value ToJSONList(const Records& records)
{
    core::Value::List list;
    for (const auto& record : records)
        list.push_back(record->toJSON());
    return list;
}

} // namespace tovan
