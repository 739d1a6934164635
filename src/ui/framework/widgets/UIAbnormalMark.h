// The sign of an abnormal state on a monster, with the number of its stacks.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

struct AbnormalMarkData {
    std::string key;
    int count = 1;
};

class UIAbnormalMark final : public Component {
public:
    void SetMark(const AbnormalMarkData& data);

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImageMark;
    Ref<Text> TextCount;
};
