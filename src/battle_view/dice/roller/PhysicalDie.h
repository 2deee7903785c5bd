#pragma once

#include "battle_view/dice/roller/ThrowSimulation.h"
#include "engine/tween/Tween.h"

namespace Kestrun::FakeDiceRoller {

/// A die as a thing in space. Its body follows recorded throws; the model inside the body carries the faces, which are
/// numbered from 1 to 6, and can be turned so that a throw ends on another face.
class PhysicalDie final : public Component {
public:
    const Pose& GetPose() const { return pose; }
    /// Both end the tween that would undo them.
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    Tween MoveTo(Vec3 position, float duration);

    /// The model's pose for drawing: during a replay, somewhere between two recorded ones.
    Pose ShownPose() const;
    /// Seen from straight above, a die shows its height by being larger.
    float ModelScale() const;

    // Replay

    void SetRecording(Recording value);
    /// Whether a part of its throw is still to be shown.
    bool IsMoving() const { return !recording.empty(); }
    /// Moves on to the next recorded pose.
    void LoadState();
    /// Jumps to the end of the recording.
    void LoadLastState();
    /// Shows it so far, from 0 to 1, on its way to the next recorded pose.
    void SetBlend(float share) { blend = share; }

    // Faces

    /// The face that is on top, or will be at the end of the replay.
    int CheckRolledSide() const;
    /// Turns the model so that this face takes the place of the rolled one. The turn stays for later throws.
    void FakeToSide(int fakeSideID);
    /// Squares it up: the same face stays on top, and its picture stands upright on the screen.
    void RotateToRoundedForward(float duration);

private:
    Pose pose{{0.f, RestingHeight, 0.f}};
    Quat modelRotation = NoTurn;
    Recording recording;
    float blend = 0.f;
    Tween move;
    Tween turn;
};

} // namespace Kestrun::FakeDiceRoller
