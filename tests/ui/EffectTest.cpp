/*
 * Plays banners, bursts and glows forward in scripted steps of time and checks when each ends and
 * that one used again starts afresh. The tests hand effects a Note callback, or take one back
 * through its pool, and then compare the log, the pool's spawn count or a node's look with what
 * that moment should show.
 */
#include "UiTest.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "ui/framework/effects/DramaticBurst.h"
#include "ui/framework/effects/EffectParticle.h"
#include "ui/framework/effects/Luminescence.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/effects/UIEffectManager.h"

namespace {

class EffectTest : public UiTest {
protected:
    static UIEffectManager& Effects() { return *UIEffectManager::Instance(); }
};

TEST_F(EffectTest, EveryBannerEndsByItselfAndOnce) {
    for (const char* item : {"UIEffectStageBossAppear", "UIEffectWorldBossAppear", "UIEffectBoosterFever",
                             "UIEffectRaidStart", "UIEffectBossChallengeStart", "UIEffectParticleBoosterMP",
                             "UIEffectParticleBoosterPower", "UIEffectParticleArrowUp"}) {
        log.clear();
        BaseEffect* effect = Effects().ShowEffect<BaseEffect>(item, Note(item));
        if (auto* shower = dynamic_cast<UIEffectParticleSprite*>(effect)) {
            shower->SetSprites({ResourceManager::GetSprite("arrow")});
        }
        Play("wait 1");
        EXPECT_EQ(log, Log{}) << item;
        Play("wait 2.5");
        // One more End after the banner's own must not log a second entry.
        effect->End();
        EXPECT_EQ(log, Log{item});
        EXPECT_EQ(SpawnManager::UIEffectPool()->SpawnedCount(), 0) << item;
    }
}

TEST_F(EffectTest, ABannerShownAgainByItsOwnEndStartsOver) {
    Effects().ShowEffect<UIEffectRaidStart>({},
                                            [this] { Effects().ShowEffect<UIEffectRaidStart>({}, Note("second")); });
    // The first run says GO at 2 s, and Ready at 3.2 s can only come from the second, begun inside
    // the end callback of the first.
    Play("wait 2\n expect-text TextStart GO\n wait 1.2\n expect-text TextStart Ready");
    EXPECT_EQ(log, Log{});
    Play("wait 2");
    EXPECT_EQ(log, Log{"second"});
}

TEST_F(EffectTest, ABurstTakenBackEarlyStillGetsItsWholeNextLife) {
    const DramaticMoney* first = DramaticMoney::CallDramatic({}, 100);
    Play("wait 1.5");
    SpawnManager::EffectPool()->DespawnAll();
    // The pool must hand back the same object, or the timing below would prove nothing about
    // leftovers of its first life.
    ASSERT_EQ(DramaticMoney::CallDramatic({}, 100), first);
    EXPECT_EQ(first->GetNode()->Find("Sparkles")->SortingOrder(), 101);
    // With 1.5 s of a life of about 2 s used up, a leftover timer would end the new life after 0.5
    // s.
    Play("wait 1.9");
    EXPECT_TRUE(first->ActiveSelf());
    Play("wait 0.2");
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(EffectTest, ANewGlowReplacesTheRunningOne) {
    Node* node = UI().GetNode()->AddChild("Star");
    const Image* image = node->AddComponent<Image>();
    Luminescence* glow = node->AddComponent<Luminescence>();
    glow->PlayEffect(2, Luminescence::PlayType::play);
    Play("wait 0.5");
    // Half a second into a glow of 2 s gives 0.5 / 2 = 0.25.
    EXPECT_NEAR(image->Glow(), 0.25, 0.02);
    glow->PlayEffect(0, Luminescence::PlayType::reverse);
    // Had the first glow kept running, it would have climbed to about 0.5 by now instead of
    // staying at 0.
    Play("wait 0.5");
    EXPECT_EQ(image->Glow(), 0);
}

}  // namespace
