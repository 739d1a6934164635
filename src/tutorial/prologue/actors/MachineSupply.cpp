// The hopper at the head of the belt: its animation drops a fresh board whenever its event comes.

#include "engine/scene/Binder.h"
#include "tutorial/prologue/PrologueManager.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"
#include "tutorial/prologue/chapters/FactoryChapter.h"
#include "tutorial/prologue/pool/PrologueBoard.h"

namespace {

class MachineSupply final : public BasePrologueActor {
public:
    void PlayAction() override {
        const PrologueManager* manager = PrologueManager::Instance();
        if (!manager->IsVaildChapter(ePrologueChapter::Factory)) return;
        FactoryChapter* chapter = manager->GetCurrentChapterAs<FactoryChapter>();
        if (chapter) chapter->SpawnBoard()->Spawn(GetNode()->Position());
    }
};

}  // namespace

REGISTER_COMPONENT(MachineSupply);
