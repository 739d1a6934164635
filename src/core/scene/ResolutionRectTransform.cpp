/*
 * Multiplies the node's size and anchored position by ratioScale, on the axes chosen in XML. The
 * ratio is read at the first SetResolution and not again, so ResolutionManager must have been
 * initialized by then.
 */
#include "core/scene/ResolutionRectTransform.h"

#include "core/Util.h"
#include "core/scene/ResolutionManager.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ResolutionRectTransform);

using enum eResolutionAxis;

void ResolutionRectTransform::Bind(Binder& bind) {
    const auto bindAxis = [&bind](std::string_view name, eResolutionAxis& axis) {
        bind.Choice(name, axis, {{"horizontal", Horizontal}, {"vertical", Vertical}, {"both", Both}});
    };
    bindAxis("scaleAxis", scaleAxis);
    bindAxis("positionAxis", positionAxis);
}

void ResolutionRectTransform::SetResolution() {
    // The scaling builds on the present size, so a second pass would compound: at a ratio of 1.2,
    // a width of 100 would become 120 and then 144.
    if (!std::exchange(IsDirty, false)) return;
    const float ratio = ResolutionManager::Instance()->ratioScale;
    Node* rect = GetNode();
    // The axes are bits: Both is 3, which holds Horizontal (1) and Vertical (2) and so passes both
    // tests.
    if (Util::HasBit(scaleAxis, Horizontal)) rect->SetWidth(rect->SizeDelta().x * ratio);
    if (Util::HasBit(scaleAxis, Vertical)) rect->SetHeight(rect->SizeDelta().y * ratio);

    Vec2 position = rect->AnchoredPosition();
    if (Util::HasBit(positionAxis, Horizontal)) position.x *= ratio;
    if (Util::HasBit(positionAxis, Vertical)) position.y *= ratio;
    rect->SetAnchoredPosition(position);
}
