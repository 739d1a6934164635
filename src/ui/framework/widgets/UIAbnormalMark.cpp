/*
 * Shows the icon that the abnormal table gives for a key, and a stack count from two upwards.
 */
#include "ui/framework/widgets/UIAbnormalMark.h"

#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIAbnormalMark);

void UIAbnormalMark::SetMark(const AbnormalMarkData& data) {
    // A key without a row leaves the previous sprite in place.
    if (const auto* row = DataManager::GetTableAbnormalData(data.key)) ImageMark->SetSprite(row->iconName);
    TextCount->SetText(data.count < 2 ? "" : std::to_string(data.count));
}

void UIAbnormalMark::Bind(Binder& bind) {
    bind.Field("ImageMark", ImageMark);
    bind.Field("TextCount", TextCount);
}
