#pragma once

#include "battle_view/dice/roller/ThrowSimulation.h"
#include "engine/tween/Tween.h"

namespace Kestrun::FakeDiceRoller {

/// A die as a thing in space. Its body follows recorded throws; the model inside the body carries the faces, which are
/// numbered from 1 to 6, and can be turned so that a throw ends on another face.
class PhysicalDie final : public Component {
public:
    const Pose& GetPose() const { return pose; }
    /// Where its last throw ended, or will end.
    const Pose& RolledPose() const { return rolledPose; }
    /// Both end the tween that would undo them.
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    Tween MoveTo(Vec3 position, float duration);

    /// The model's pose for drawing: during a replay, somewhere between two recorded ones.
    Pose ShownPose() const;
    /// Seen from straight above, a thrown die shows its height by being larger: the replay sets it at each pose.
    float ModelScale() const { return modelScale; }
    void SetScaleWithHeight();
    void SetDefaultScale() { modelScale = 1.f; }

    // Replay

    void SetRecording(Recording value);
    /// Whether a part of its throw is still to be shown.
    bool IsMoving() const { return !recording.empty(); }
    /// Moves on to the next recorded pose.
    void LoadState();
    /// Jumps to the end of the recording.
    void LoadLastState();
    /// Stops it where it is: the rest of its recording, and any move or turn, is dropped.
    void ResetVelocity();

    // Faces

    /// The way in which a face looks, within the model. Like the next two, zero for a number that is no face.
    static Vec3 GetSideDirection(int sideID);
    /// The same on the table.
    Vec3 GetSideUpVector(int sideID) const;
    /// Where the top of a face's picture points on the table.
    Vec3 GetSideForwardVector(int sideID) const;
    /// `GetSideUpVector` of the face that looks most nearly at the top of the screen.
    Vec3 CheckUpSideVector() const;
    /// The face that is on top, or will be at the end of the replay.
    int CheckRolledSide() const;
    /// Turns the model so that this face takes the place of the rolled one. The turn stays for later throws.
    void FakeToSide(int fakeSideID, float duration = 0.f);
    /// Squares it up: the same face stays on top, and its picture stands upright on the screen.
    void RotateToRoundedForward(float duration);

private:
    /// The model's rotation on the table, once the replay is over.
    Quat FinalRotation() const;
    int SideFacing(Vec3 direction) const;

    Pose pose{{0.f, RestingHeight, 0.f}};
    Pose rolledPose = pose;
    Quat modelRotation = NoTurn;
    Recording recording;
    float modelScale = 1.f;
    Tween move;
    Tween turn;
    Tween modelTurn;
};

} // namespace Kestrun::FakeDiceRoller
