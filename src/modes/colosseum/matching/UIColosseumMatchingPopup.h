// The search for a rival. There is no server: while a parade of heroes marches along a belt for a few seconds, the
// device invents the rival's team, dressing one hero a frame. When the time is up a ticket is spent and the game
// changes to the colosseum behind a black fade, where the ready countdown opens; a lost connection or a close ends
// the search with nothing spent.
// XML: SearchImg, TransformGear (the gears), LeftBelt and RightBelt (tiled belt images), Skeletons (one Skeleton
// with its UICharacterItemAttacher per hero class, in class order), DescTxt.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Skeleton;
class Text;
class UICharacterItemAttacher;
struct FactoryLineData;

class UIColosseumMatchingPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

    // Dresses a hero of the parade as the player's line; nothing without a line or a look for its class.
    static void SetFactoryData(const FactoryLineData* line, Skeleton& skeleton, UICharacterItemAttacher& attacher);

private:
    void Bind(Binder& bind) override;

    Routine CorCircle();
    Routine CorTips();
    Routine CorAttack();
    Routine CorParade();
    Routine CorMatching();
    void OnMatched();
    void OnDisconnected();
    void SetBeltSpeed(float speed);

    Ref<Image> SearchImg;
    std::vector<Ref<Node>> TransformGear;
    Ref<Image> LeftBelt, RightBelt;
    std::vector<Ref<Skeleton>> Skeletons;
    Ref<Text> DescTxt;
};
