#pragma once

#include "platform/core/Event.h"
#include "platform/host/Input.h"

namespace host {

/// An event that has the fields of the input behind it.
template <class Fields>
struct InputEvent final : core::Event, Fields {
    InputEvent(std::string_view type, const Fields& fields) : core::Event(type), Fields(fields) {}
};

using TouchEvent = InputEvent<TouchInput>;
using WheelEvent = InputEvent<WheelInput>;
using KeyEvent = InputEvent<KeyInput>;
using TextEvent = InputEvent<TextInput>;

} // namespace host
