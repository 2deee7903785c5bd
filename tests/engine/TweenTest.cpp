/*
 * Checks tweens and sequences by their effect on one node and by the order of their callbacks. The
 * slides are linear, so the position expected at a given time is a plain proportion of the
 * distance. Callbacks append letters to a shared string, which shows both their order and how
 * often each ran. Time passes only when a test steps the app, so a tween can be inspected halfway,
 * restarted, completed or killed at a known moment.
 */
#include "engine/tween/Tween.h"

#include "engine/time/Time.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

namespace Engine {
namespace {

class Tweens : public AppTest {
protected:
    Tween Slide(float to, float seconds) { return Tween::MoveAnchoredX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.AnchoredPosition().x; }
    std::function<void()> Say(char letter) {
        return [this, letter] { said += letter; };
    }

    Node& node = root.AddChild("Moved");
    std::string said;
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Slide(100, 1).SetRelative().SetDelay(0.5f).OnComplete(Say('c')).OnKill(Say('k'));
    app.RunFor(0.25);
    // The node moves during the delay, so the start must be read as 20 and not 0. One second in,
    // half of the slide is done: 20 + 50 = 70, and the relative end is 120.
    node.SetAnchoredPosition({20, 0});
    app.RunFor(0.75);
    EXPECT_NEAR(X(), 70, 0.01);
    app.RunFor(0.5);
    EXPECT_EQ(X(), 120);
    EXPECT_EQ(said, "ck");
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, OnlyUnscaledAndZeroLengthOnesActWhilePaused) {
    Time::SetScale(0);
    Slide(100, 0.1f);
    Tween::Rotate(node, 90, 0.1f).SetUnscaled();
    Tween::Scale(node, 2.f, 0);
    app.RunFor(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.Rotation(), 90);
    EXPECT_EQ(node.Scale().x, 2);
}

TEST_F(Tweens, DiesSilentlyWithItsTarget) {
    Slide(100, 0.1f).OnComplete(Say('c')).OnKill(Say('k'));
    // This sequence belongs to the root, so it outlives the node that its member moves: the member
    // is dropped and the final callback still runs. The lone slide above ends without its complete
    // or kill callback.
    Sequence(root).Append(Slide(5, 0.1f)).AppendCallback(Say('s'));
    node.Destroy();
    app.RunFor(0.2);
    EXPECT_EQ(said, "s");
}

TEST_F(Tweens, SequenceChainsLoopsAndRewinds) {
    const Sequence sequence(node);
    // On the timeline the first slide takes 0 to 1 s with the rotation joined to its start, the
    // pause lasts until 1.5 s, and the second slide ends at 2 s.
    sequence.AppendCallback(Say('a')).Append(Slide(100, 1)).Join(Tween::Rotate(node, 90, 0.5f));
    sequence.AppendInterval(0.5f).Append(Slide(40, 0.5f)).AppendCallback(Say('z'));
    EXPECT_EQ(sequence.Duration(), 2.f);
    sequence.SetLoops(2).SetAutoKill(false);

    // A quarter of a second into the second slide, X is halfway from 100 to 40, hence 70. Half a
    // second later the second loop is at 0.25 s, and its slide starts from 0 again, which gives
    // 25.
    app.RunFor(1.75);
    EXPECT_NEAR(X(), 70, 0.01);
    app.RunFor(0.5);
    EXPECT_NEAR(X(), 25, 0.01);
    EXPECT_EQ(said, "aza");

    sequence.Complete();
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(said, "azaz");

    // This works after Complete only because automatic killing was switched off. Rewinding also
    // leaves the sequence at rest, so the time run afterwards changes nothing.
    sequence.Rewind();
    app.RunFor(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(Tweens, InvertedAndYoyoPlayBackward) {
    Sequence(node).Append(Slide(100, 0.5f)).Append(Slide(300, 0.5f)).SetInverted().SetSpeed(2);
    // At double speed, 0.1 s covers 0.2 s of the one-second timeline, counted back from its end.
    // That is 0.8 s, or 60% of the second slide: 100 + 0.6 * 200 = 220.
    app.RunFor(0.1);
    EXPECT_NEAR(X(), 220, 0.01);
    app.RunFor(0.4);
    EXPECT_EQ(X(), 0);

    Slide(100, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
    app.RunFor(1.25);
    EXPECT_NEAR(X(), 75, 0.01);
}

TEST_F(Tweens, AdditiveMovesBlendAndTargetWideCallsSpareSequenceMembers) {
    Tween::MoveBy(node, {50, 0}, 1);
    Tween::Shake(node, 10, 1);
    Sequence(root).Append(Tween::Rotate(node, 90, 1));
    app.RunFor(0.3);
    // The move jumps to its end and the shake leaves no offset behind. The rotation has the same
    // target but is driven by its sequence, so it stays partway.
    Tween::CompleteAll(node);
    EXPECT_NEAR(X(), 50, 0.001);
    EXPECT_LT(node.Rotation(), 90);
}

TEST_F(Tweens, ItsOwnCallbacksMayRestartCompleteOrExtendIt) {
    const Sequence twice(node);
    twice.Append(Slide(100, 0.1f)).OnComplete(Say('c'));
    twice.AppendCallback([&] {
        said += 'r';
        // Only the first pass restarts; on the second the string is "rr", so the sequence can
        // complete, and it does so once.
        if (said == "r")
            twice.Restart();
    });
    app.RunFor(0.5);
    EXPECT_EQ(std::exchange(said, {}), "rrc");

    const Tween hasty = Slide(0, 10).SetAutoKill(false).OnComplete(Say('c'));
    hasty.OnUpdate([&] { hasty.Complete(); });
    app.Step();
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(hasty.Play().IsPlaying());
    EXPECT_EQ(std::exchange(said, {}), "c");

    const Sequence growing(node);
    growing.AppendCallback([&] {
        // The steps are added while the sequence is playing, behind the interval appended below,
        // so 'b' falls at 0.2 s.
        growing.AppendInterval(0.1f).AppendCallback(Say('b'));
        said += 'a';
    });
    growing.AppendInterval(0.1f);
    app.RunFor(0.5);
    EXPECT_EQ(said, "ab");
}

TEST_F(Tweens, CompletingFromItsOwnCallbackFirstRunsWhatWasDueInThatFrame) {
    const Sequence sequence(node);
    sequence.AppendInterval(0.1f).AppendCallback([&] {
        said += 'a';
        sequence.Complete();
    });
    sequence.InsertCallback(0.1f, Say('b')).InsertCallback(0.15f, Say('c')).Insert(0.12f, Slide(100, 0.01f));
    sequence.AppendInterval(0.1f).AppendCallback(Say('d')).OnComplete(Say('!'));
    // One long step passes 'a', 'b', the slide and 'c' together. Although 'a' completes the
    // sequence at once, what was due by 0.16 s keeps its order, and 'd', which lies later, is
    // reached through Complete.
    app.Step(0.16);
    EXPECT_EQ(said, "abcd!");
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(sequence);
}

TEST_F(Tweens, MembersAreKilledOnceWithTheirSequence) {
    const auto sequenceOf = [&](char first, char second) {
        return Sequence(node)
            .Append(Slide(10, 0.1f).OnKill(Say(first)))
            .Append(Sequence(node).Append(Slide(20, 0.1f).OnKill(Say(second))));
    };
    sequenceOf('a', 'b').OnKill(Say('s'));
    app.RunFor(0.3);
    EXPECT_EQ(std::exchange(said, {}), "abs");

    const Sequence killed = sequenceOf('c', 'd');
    const Tween alone = Slide(0, 1).OnKill(Say('e'));
    killed.Append(alone);
    // A member killed on its own reports at once, so 'e' comes first. It must not report again
    // when the sequence is killed, nor may the second Kill repeat 'c' and 'd'.
    alone.Kill();
    app.Step();
    killed.Kill();
    killed.Kill();
    EXPECT_EQ(std::exchange(said, {}), "ecd");

    sequenceOf('f', 'g');
    node.Destroy();
    app.RunFor(0.3);
    EXPECT_EQ(said, "");
}

TEST_F(Tweens, OneThatThrowsDiesAfterOneError) {
    const ExpectedErrors errors("tripped");
    const Tween tween = Tween::Value(node, 0.f, 1.f, 0.1f, [](float) { throw std::runtime_error("tripped"); });
    // The tween would last several frames, so a count of one shows that it was dropped at the
    // first throw and not called again.
    app.RunFor(0.5);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(tween);
}

} // namespace
} // namespace Engine
