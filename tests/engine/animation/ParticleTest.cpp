#include "engine/animation/AnimationTest.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace {
class ParticleTest : public AnimationTest {
protected:
    static ParticleSystem* Make(std::string_view xml) { return Build(xml)->GetComponent<ParticleSystem>(); }
};

TEST_F(ParticleTest, AParticleFliesFallsAndFades) {
    auto* system = Make(R"(<ParticleSystem sprites="hat_tall" burst="1" life="1" angle="0" speed="100" gravity="80"
                                           fade="0:1 1:0/Linear" autoplay="true"/>)");
    engine.Step(26);
    const std::vector<Quad> quads = Drawn(*system);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_THAT(quads[0].origin, IsNear(50, -10));
    EXPECT_NEAR(quads[0].paint.tint.a, 0.5f, 1e-3f);
    EXPECT_TRUE(system->WorldBounds().Contains(system->GetNode()->LocalToWorld({100, -40})));
}

TEST_F(ParticleTest, AnEffectLastsUntilTheLastParticleOfItsLayersDies) {
    auto* system = Make(
        R"(<ParticleSystem burst="3" life=".2"><ParticleSystem burst="2" delay=".5" life=".5"/></ParticleSystem>)");
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    engine.RunFor(0.9f);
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
    const auto fades = [](ParticleSystem& system) {
        std::vector<float> alphas;
        for (const Quad& quad : Drawn(system)) alphas.push_back(std::round(quad.paint.tint.a * 100));
        std::ranges::sort(alphas);
        return alphas;
    };
    engine.RunFor(0.5f);
    EXPECT_EQ(unseen->ParticleCount(), 0);
    unseen->GetNode()->SetDrawn(true);
    EXPECT_EQ(fades(*unseen), fades(*seen));

    unseen->GetNode()->SetDrawn(false);
    engine.RunFor(1.5f);
    seen->Stop();
    unseen->Stop();
    for (int frame = 0; seen->IsPlaying(); ++frame) {
        ASSERT_LT(frame, 100);
        EXPECT_TRUE(unseen->IsPlaying());
        engine.Step();
    }
    EXPECT_FALSE(unseen->IsPlaying());
}

TEST_F(ParticleTest, TheGamesRandomNumbersAreLeftAlone) {
    RandomSource untouched = Random::Source();
    Make(R"(<ParticleSystem sprites="hat_tall doll.face" burst="20" speed="1 9" autoplay="true"/>)");
    engine.Step(5);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}
}  // namespace
