/*
 * Keeps a body pose and a separate model rotation, and combines them whenever a face is looked up
 * or drawn. Recordings and tweens drive the body, while FakeToSide turns only the model, so the
 * path of a throw stays the same whichever face it shows. Questions about faces use the last
 * recorded pose during a replay, so they already give the final answer.
 */
#include "battle_view/dice/roller/PhysicalDie.h"

#include "engine/widgets/graphics/Cube.h"

#include <algorithm>
#include <ranges>

namespace Kestrun::FakeDiceRoller {
namespace {

constexpr float GrowthWithHeight = 0.25f;
constexpr float HeightOfFullGrowth = 5.f;

bool IsSide(int sideID) {
    return sideID >= 1 && sideID <= Cube::FaceCount;
}

const Cube::FaceAxes& AxesOf(int sideID) {
    return Cube::Axes.at(static_cast<std::size_t>(sideID - 1));
}

/// The shortest turn that brings one face to where another is. Opposite faces swap about an axis of the cube, since
/// about any other the model would no longer fill its body.
Quat TurnBetween(const Cube::FaceAxes& from, const Cube::FaceAxes& to) {
    if (from.normal == to.normal)
        return NoTurn;
    if (from.normal == -to.normal)
        return glm::angleAxis(glm::pi<float>(), from.up);
    // Faces that are neither the same nor opposite are neighbours, so a quarter turn about their
    // common normal is enough.
    return glm::angleAxis(glm::half_pi<float>(), glm::cross(from.normal, to.normal));
}

/// The model's rotation in which a face is on top and upright.
Quat Upright(const Cube::FaceAxes& face) {
    // The matrix takes the table's y axis to the face's normal and its z axis to the picture's
    // top. The inverse therefore puts the face on top, with its picture pointing along z.
    return glm::inverse(glm::quat_cast(glm::mat3(glm::cross(face.normal, face.up), face.normal, face.up)));
}

} // namespace

void PhysicalDie::SetPosition(Vec3 position) {
    // A move still running would overwrite the new position on its next step.
    move.Kill();
    pose.position = position;
}

void PhysicalDie::SetRotation(const Quat& rotation) {
    turn.Kill();
    pose.rotation = rotation;
}

Tween PhysicalDie::MoveTo(Vec3 position, float duration) {
    move.Kill();
    move = Tween::Value(*this, 0.f, 1.f, duration, [this, from = pose.position, position](float t) {
        pose.position = glm::mix(from, position, t);
    });
    return move;
}

Pose PhysicalDie::ShownPose() const {
    return {pose.position, pose.rotation * modelRotation};
}

void PhysicalDie::SetScaleWithHeight() {
    const float lift = pose.position.y - RestingHeight;
    // Grows from 1 at rest to 1.25 at a height of 5, and no further. Halfway up it is 1.125.
    modelScale = 1.f + GrowthWithHeight * Clamp01(lift / (HeightOfFullGrowth - RestingHeight));
}

void PhysicalDie::SetRecording(Recording value) {
    recording = std::move(value);
    // Read before LoadState takes a pose off the front, which would leave a recording of one pose
    // empty. Without a recording, the die counts as rolled where it is.
    rolledPose = IsMoving() ? recording.back() : pose;
    LoadState();
}

void PhysicalDie::LoadState() {
    if (!IsMoving())
        return;
    SetPosition(recording.front().position);
    SetRotation(recording.front().rotation);
    recording.pop_front();
}

void PhysicalDie::LoadLastState() {
    while (IsMoving())
        LoadState();
}

void PhysicalDie::ResetVelocity() {
    move.Kill();
    turn.Kill();
    // A turn of the model is left running, since it belongs to the faces and not to the motion.
    recording.clear();
}

Vec3 PhysicalDie::GetSideDirection(int sideID) {
    return IsSide(sideID) ? AxesOf(sideID).normal : Vec3(0.f);
}

Vec3 PhysicalDie::GetSideUpVector(int sideID) const {
    return FinalRotation() * GetSideDirection(sideID);
}

Vec3 PhysicalDie::GetSideForwardVector(int sideID) const {
    return IsSide(sideID) ? FinalRotation() * AxesOf(sideID).up : Vec3(0.f);
}

Vec3 PhysicalDie::CheckUpSideVector() const {
    return GetSideUpVector(SideFacing({0.f, 0.f, 1.f}));
}

int PhysicalDie::CheckRolledSide() const {
    return SideFacing({0.f, 1.f, 0.f});
}

Quat PhysicalDie::FinalRotation() const {
    return (IsMoving() ? recording.back() : pose).rotation * modelRotation;
}

int PhysicalDie::SideFacing(Vec3 direction) const {
    // The face whose normal points most nearly along the direction wins, and on a tie the lower
    // number.
    return std::ranges::max(std::views::iota(1, Cube::FaceCount + 1), {},
                            [&](int sideID) { return glm::dot(GetSideUpVector(sideID), direction); });
}

void PhysicalDie::FakeToSide(int fakeSideID, float duration) {
    // A model that is left half-way would no longer fill its body.
    modelTurn.Complete();
    // Multiplied from the right, so the turn happens within the model before its present rotation:
    // the wanted face lands where the rolled one was. The side has to be from 1 to 6, as AxesOf
    // throws for others. Normalizing keeps rounding errors from building up over many throws.
    const Quat faked = glm::normalize(modelRotation * TurnBetween(AxesOf(fakeSideID), AxesOf(CheckRolledSide())));
    if (duration <= 0.f) {
        modelRotation = faked;
        return;
    }
    const auto show = [this, from = modelRotation, faked](float t) { modelRotation = glm::slerp(from, faked, t); };
    modelTurn = Tween::Value(*this, 0.f, 1.f, duration, show).SetEase(Ease::OutCubic);
}

void PhysicalDie::RotateToRoundedForward(float duration) {
    // The model's own rotation is undone here, because ShownPose multiplies it in again: the
    // product is then exactly the upright pose.
    const Quat square = Upright(AxesOf(CheckRolledSide())) * glm::inverse(modelRotation);
    if (duration <= 0.f) {
        SetRotation(square);
        return;
    }
    turn.Kill();
    turn = Tween::Value(*this, 0.f, 1.f, duration, [this, from = pose.rotation, square](float t) {
               pose.rotation = glm::slerp(from, square, t);
           }).SetEase(Ease::OutCubic);
}

} // namespace Kestrun::FakeDiceRoller
