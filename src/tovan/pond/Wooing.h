#pragma once

namespace tovan {

class ScreenPondClass;

/// The meter that fills while the player's koi stays near a partner and drains while it does not, shown by the ring
/// gauge and heard in the music. There is one for each partner.
class Wooing final {
public:
    explicit Wooing(ScreenPondClass& pond) : _pond(pond) {}

    /// The distance is between the two koi. True once the meter is full.
    bool FrameUpdate(double seconds, double distance);
    /// The partner leaves unmated.
    void Abandon();

private:
    void TakeDown();

    ScreenPondClass& _pond;
    /// In seconds spent at no distance at all.
    double _meter = 0;
};

} // namespace tovan
