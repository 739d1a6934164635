/*
 * Checks particle systems by what they draw, how many particles they hold and how long they say
 * they play. Systems are built from XML and moved on by engine steps of 0.02 seconds, and their
 * particles are read back through the recording painter of the base fixture. Several tests run a
 * system that is stepped beside one that is unseen or resting and demand the same outcome from
 * both, so the two must be given the same calls in the same frames.
 */
#include "engine/animation/AnimationTest.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Looks.h"

namespace {
class ParticleTest : public AnimationTest {
protected:
    static ParticleSystem* Make(std::string_view xml) { return Build(xml)->GetComponent<ParticleSystem>(); }

    static std::vector<float> Fades(ParticleSystem& system) {
        std::vector<float> alphas;
        // Rounded to whole percents and sorted, so that neither the order of the particles nor a
        // tiny rounding difference counts.
        for (const Quad& quad : Drawn(system)) alphas.push_back(std::round(quad.paint.tint.a * 100));
        std::ranges::sort(alphas);
        return alphas;
    }
};

// Asks in its own step, from its place in the frame's walk, whether a system still plays.
class PlayWatch final : public Component {
public:
    Ref<ParticleSystem> watched;
    std::vector<bool> seen;

private:
    void Animate() override {
        if (watched) seen.push_back(watched->IsPlaying());
    }
};

TEST_F(ParticleTest, AParticleFliesFallsAndFades) {
    auto* system = Make(R"(<ParticleSystem sprites="hat_tall" burst="1" life="1" angle="0" speed="100" gravity="80"
                                           fade="0:1 1:0/Linear" autoplay="true"/>)");
    engine.Step(26);
    const std::vector<Quad> quads = Drawn(*system);
    ASSERT_EQ(quads.size(), 1u);
    // The particle is half a second old: 100 * 0.5 = 50 across and 80 * 0.5 * 0.5 / 2 = 10 down.
    EXPECT_THAT(quads[0].origin, IsNear(50, -10));
    EXPECT_NEAR(quads[0].paint.tint.a, 0.5f, 1e-3f);
    // This is where it will be at the end of its life, 80 / 2 = 40 down: the bounds cover the
    // whole flight, not just the present place.
    EXPECT_TRUE(system->WorldBounds().Contains(system->GetNode()->LocalToWorld({100, -40})));
}

TEST_F(ParticleTest, AnEffectLastsUntilTheLastParticleOfItsLayersDies) {
    auto* system = Make(
        R"(<ParticleSystem burst="3" life=".2"><ParticleSystem burst="2" delay=".5" life=".5"/></ParticleSystem>)");
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    engine.RunFor(0.9f);
    // The outer particles died at 0.2. Those of the layer live from 0.5 to 1.0, so the system
    // plays on though its own count is zero.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
    engine.RunFor(0.2f);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, ALoopEmitsAtItsRateUntilStoppedAndHidingClearsIt) {
    auto* system = Make(R"(<ParticleSystem rate="25" burst="4" life="9" loop="true" autoplay="true"/>)");
    engine.RunFor(2);
    system->Stop();
    engine.RunFor(1);
    // The burst of 4 and 25 a second for two seconds make 54; with a life of 9 seconds none has
    // died yet.
    EXPECT_EQ(system->ParticleCount(), 54);
    system->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleTest, UnseenItKeepsTimeAndDrawingCatchesItsParticlesUp) {
    constexpr std::string_view kFountain = R"(<ParticleSystem sprites="hat_tall" rate="20" burst="5" life="1 1"
                                                  fade="0:1 1:0/Linear" loop="true" autoplay="true"/>)";
    auto* seen = Make(kFountain);
    auto* unseen = Make(kFountain);
    unseen->GetNode()->SetDrawn(false);
    engine.RunFor(0.5f);
    // Time is kept but no particle is worked out while unseen; the drawing below does that.
    EXPECT_EQ(unseen->ParticleCount(), 0);
    unseen->GetNode()->SetDrawn(true);
    EXPECT_EQ(Fades(*unseen), Fades(*seen));

    unseen->GetNode()->SetDrawn(false);
    engine.RunFor(1.5f);
    seen->Stop();
    unseen->Stop();
    for (int frame = 0; seen->IsPlaying(); ++frame) {
        // Ends the test if the system plays on for ever, where the loop would otherwise hang.
        ASSERT_LT(frame, 100);
        EXPECT_TRUE(unseen->IsPlaying());
        engine.Step();
    }
    EXPECT_FALSE(unseen->IsPlaying());
}

// While no frame is drawn a system rests out of the frame's walk; whatever then asks, plays, stops or draws it, or
// changes the time scale, must find it as it would be had it stepped in every frame unseen.
TEST_F(ParticleTest, RestingWhileNoFrameIsDrawnItComesOutAsThoughItHadSteppedUnseen) {
    struct Run {
        std::vector<float> fades;
        std::vector<bool> watchedBefore, watchedAfter;
    };
    const auto play = [this](bool isAnyFrameDrawn) {
        // Ahead of the systems in the walk, the one watcher; after them, the other.
        auto* watchBefore = Build("<Node/>")->AddComponent<PlayWatch>();
        auto* fountain = Make(R"(<ParticleSystem sprites="hat_tall" rate="20" burst="5" life="1 1"
                                                 fade="0:1 1:0/Linear" loop="true" autoplay="true"/>)");
        auto* puff = Make(R"(<ParticleSystem burst="1" life=".3" autoplay="true"/>)");
        auto* watchAfter = Build("<Node/>")->AddComponent<PlayWatch>();
        watchBefore->watched = watchAfter->watched = puff;
        // Either way the systems are unseen. With their nodes undrawn, frames are still drawn and
        // they step in each; with no frame drawn at all they may rest.
        if (isAnyFrameDrawn) {
            fountain->GetNode()->SetDrawn(false);
            puff->GetNode()->SetDrawn(false);
        } else {
            Looks::SetDrawn(false);
        }
        engine.RunFor(0.5f);
        // The puff lives 0.3 seconds and is over by now, so this starts it anew; it ends again
        // within the ten steps at double speed, which last 0.4 seconds.
        puff->Play();
        Time::SetScale(2);
        engine.Step(10);
        Time::SetScale(1);
        engine.Step(7);
        Run run{.fades = Fades(*fountain)};
        fountain->Stop();
        engine.RunFor(0.5f);
        Looks::SetDrawn(true);
        engine.Step(3);
        // No fade is negative, so this mark keeps the particles before the stop apart from those
        // after it.
        run.fades.push_back(-1);
        std::ranges::copy(Fades(*fountain), std::back_inserter(run.fades));
        run.watchedBefore = watchBefore->seen;
        run.watchedAfter = watchAfter->seen;
        // Leaves nothing behind that could step or be watched in the second run.
        for (Node* node : {watchBefore->GetNode(), fountain->GetNode(), puff->GetNode(), watchAfter->GetNode()})
            node->Destroy();
        return run;
    };
    const Run stepped = play(true);
    const Run rested = play(false);
    // The mark alone makes one entry, so more than one shows that particles were really compared.
    ASSERT_GT(stepped.fades.size(), 1u);
    EXPECT_EQ(rested.fades, stepped.fades);
    EXPECT_EQ(rested.watchedBefore, stepped.watchedBefore);
    EXPECT_EQ(rested.watchedAfter, stepped.watchedAfter);
}

TEST_F(ParticleTest, TheGamesRandomNumbersAreLeftAlone) {
    // A copy: had the system drawn from the game's source, the next numbers of the two would
    // differ.
    RandomSource untouched = Random::Source();
    Make(R"(<ParticleSystem sprites="hat_tall doll.face" burst="20" speed="1 9" autoplay="true"/>)");
    engine.Step(5);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}
}  // namespace
