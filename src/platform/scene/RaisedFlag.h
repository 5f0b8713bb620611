#pragma once

namespace scene {

/// Holds a flag up for a scope, however the scope is left. It marks work that listeners must not start again.
class RaisedFlag final {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace scene
