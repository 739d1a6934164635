/*
 * Plays the opening story from a first launch, through the terms popup, and watches its chapters,
 * its speed and the scene it ends in. Input goes through Play scripts, while the results are read
 * from PrologueManager, Time and the current Scene. The waits are tied to the chapters' lengths,
 * so a change in chapter timing has to be matched here.
 */
#include "app/GameTest.h"
#include "engine/base/Time.h"
#include "flow/SoundManager.h"
#include "tutorial/prologue/PrologueManager.h"
#include "tutorial/prologue/chapters/FactoryChapter.h"
#include "tutorial/prologue/pool/PrologueBoard.h"

namespace {

class PrologueTest : public GameTest {
protected:
    void SetUp() override {
        Play("until UITermsPopup 30\n wait 0.6\n tap UITermsPopup/ButtonOk\n until Prologue/ButtonSkip");
    }

    static PrologueManager& Prologue() { return *PrologueManager::Instance(); }
};

TEST_F(PrologueTest, FastForwardGivesFourThenTwoAndLocksAtTwoFromTheFifthChapter) {
    EXPECT_EQ(Time::Scale(), 1);
    // The taps end on 4, so the drop to 2 at the fifth chapter shows as a real change.
    for (const float speed : {4.0f, 2.0f, 4.0f}) {
        Play("tap Prologue/ButtonFF");
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(Prologue().ffTransform->ActiveSelf(), speed == PrologueManager::kFastSpeed);
    }
    Play("until ArmsUpChapter 30");
    EXPECT_EQ(Prologue().currentPrologueChapter, ePrologueChapter::ArmsUp);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(Prologue().ffTransform->ActiveSelf());
    Play("tap Prologue/ButtonFF");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(PrologueTest, ChaptersFollowEachOtherAndTheStoryEndsByItselfInTheGame) {
    // The first chapter slides in with its first scene 2 s longer, and leaves 6 s after it began.
    Play("wait 5.5");
    // 5.5 s is still inside the 6 s chapter; the further 0.6 s below makes 6.1 s, just past its
    // end.
    EXPECT_EQ(Prologue().currentPrologueChapter, ePrologueChapter::Factory);
    // The first board, which came with its core, has left the belt's end; the second has passed both machines.
    const FactoryChapter* factory = Prologue().GetCurrentChapterAs<FactoryChapter>();
    ASSERT_NE(factory, nullptr);
    const PrologueBoard* second = factory->boardPool->Live().front();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->HasCore());
    EXPECT_TRUE(second->HasShell());
    EXPECT_TRUE(Prologue().IsVaildChapter(ePrologueChapter::Factory));
    Play("wait 0.6");
    EXPECT_EQ(Prologue().currentPrologueChapter, ePrologueChapter::Bankruptcy);
    EXPECT_FALSE(Prologue().IsVaildChapter(ePrologueChapter::Factory));
    // No tap is sent in this time, so the remaining chapters must run out by themselves.
    Play("wait 45");
    EXPECT_EQ(Scene::Current().Name(), "Game");
}

TEST_F(PrologueTest, SkipEndsTheStoryAtOnceAndTheNextRunGoesStraightToTheGame) {
    // Fast forward comes first, so that the skip has a raised speed to bring back to 1.
    Play("tap Prologue/ButtonFF\n wait 3\n tap Prologue/ButtonSkip");
    EXPECT_FALSE(Prologue().isPlayingPrologue);
    EXPECT_EQ(Time::Scale(), 1);
    // Covers chapters already played as well as those never reached.
    for (int chapter = 0; chapter < static_cast<int>(ePrologueChapter::Max); ++chapter) {
        EXPECT_FALSE(Prologue().IsVaildChapter(static_cast<ePrologueChapter>(chapter)));
    }
    Play("wait 3");
    EXPECT_EQ(Scene::Current().Name(), "Game");
    // The script taps nothing after the relaunch, so a terms popup or a replayed story would keep
    // the Game scene from being reached.
    Play("relaunch\n wait 6");
    EXPECT_EQ(Scene::Current().Name(), "Game");
}

}  // namespace
