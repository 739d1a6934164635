// A board on the prologue's conveyor belt, which the machines fit with a core and a shell as it passes.
#pragma once

#include "tutorial/prologue/pool/SimplePoolObject.h"

class PrologueBoard final : public SimplePoolObject {
public:
    // Where a board sits on the belt, and where it leaves it.
    static constexpr float kBeltY = -90;
    static constexpr float kBeltEndX = 400;

    // Pixels a second along the belt, shared by all boards; the factory chapter sizes it to the screen. Kept with the
    // engine, so that a game launched again in one process starts from the default.
    static float& Speed();

    // Drops onto the belt from the supply machine.
    void Spawn(Vec2 position) override;
    // Takes its core and shell back with it.
    void Despawn() override;
    void SetCore(SimplePoolObject* core);
    void SetShell(SimplePoolObject* shell);
    void CheckDespawn();

    bool HasCore() const { return prologueCore.Get() != nullptr; }
    bool HasShell() const { return prologueShell.Get() != nullptr; }

protected:
    void Bind(Binder& bind) override;

private:
    static void Seat(SimplePoolObject* part, Node* pivot);
    // A part that went back by itself may already serve another board, so the board lets go of it unless it still
    // sits on this board.
    void ReleasePart(Ref<SimplePoolObject>& part, const Node* pivot);

    Ref<SimplePoolObject> prologueCore;
    Ref<SimplePoolObject> prologueShell;
    Ref<Node> pivotCore;
    Ref<Node> pivotShell;
};
