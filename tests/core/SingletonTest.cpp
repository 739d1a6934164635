/*
 * Checks which object a singleton serves and how long it lasts, for plain, owned, found and
 * created kinds. The first test builds two engines in turn on one device, because an engine's end
 * must drop the plain instance; the rest share the fixture's engine. A destroyed scene object is
 * gone only after the next engine step, so those tests step before they look.
 */
#include <fstream>

#include "core/CoreTest.h"
#include "core/MonoSingleton.h"
#include "core/pools/SpawnManager.h"

namespace {

struct Plain final : Singleton<Plain> {
    int value = 0;
};
struct Owned final : SingletonDontCreate<Owned> {};
struct Found final : MonoSingleton<Found> {};

using Singletons = CoreTest;

TEST(SingletonLifetime, APlainSingletonLastsUntilClearOrTheEndOfItsEngine) {
    SimulatedDevice device;
    for (int launch = 0; launch < 2; ++launch) {
        const Engine engine(device);
        EXPECT_FALSE(Plain::IsValid());
        Plain::Instance()->value = 1;
        Plain::Instance()->Clear();
        // Clear drops the instance holding 1, so this call makes a new one that starts at 0. It is
        // left valid, which lets the next pass show that its engine took it along.
        EXPECT_EQ(Plain::Instance()->value, 0);
        EXPECT_TRUE(Plain::IsValid());
    }
}

TEST_F(Singletons, TheFirstOwnedObjectIsServedWhileItLives) {
    {
        const Owned first, second;
        EXPECT_EQ(Owned::Instance(), &first);
    }
    EXPECT_FALSE(Owned::IsValid());
}

TEST_F(Singletons, AFindingKindServesTheFirstAndFallsBackOnADuplicate) {
    EXPECT_FALSE(Found::IsValid());
    Found* first = AddToScene<Found>();
    Found* second = AddToScene<Found>();
    EXPECT_EQ(Found::Instance(), first);
    first->GetNode()->Destroy();
    engine.Step();
    EXPECT_EQ(Found::Instance(), second);
}

TEST_F(Singletons, ACreatingKindCreatesOnlyWhenAskedForItsInstance) {
    EXPECT_FALSE(SpawnManager::IsValid());
    SpawnManager* made = SpawnManager::Instance();
    EXPECT_EQ(made->GetNode()->Name(), "Singleton of SpawnManager");

    // Losing the duplicate leaves IsValid false although the first manager still lives; the next
    // Instance call finds that one again instead of creating another.
    AddToScene<SpawnManager>()->GetNode()->Destroy();
    engine.Step();
    EXPECT_FALSE(SpawnManager::IsValid());
    EXPECT_EQ(SpawnManager::Instance(), made);
}

TEST_F(Singletons, OnlyTheSurvivingKindsOutlastASceneLoad) {
    create_directories(device.assetFolder / "scenes");
    std::ofstream(device.assetFolder / "scenes/Empty.xml") << "<Scene/>";
    AddToScene<Found>();
    const Ref<SpawnManager> survivor = SpawnManager::Instance();

    Scene::Current().Load("Empty");
    engine.Step();
    EXPECT_FALSE(Found::IsValid());
    EXPECT_TRUE(survivor);
    EXPECT_EQ(SpawnManager::Instance(), survivor.Get());
}

}  // namespace
