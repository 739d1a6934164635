/*
 * Binds the camera and its movers from one node, switches the movers together, and works out how
 * far left and right the view may reach. The boundaries are not kept up to date by themselves:
 * after a change of zoom, UpdateZoomBoundaryWidth has to be called again.
 */
#include "core/scene/CameraManager.h"

#include "core/scene/ResolutionManager.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CameraManager);

namespace {

/// Half the width of the standard view, in world units.
constexpr float kHalfWidth = 4.8f;

}  // namespace

void CameraManager::Bind(Binder& bind) {
    bind.Field("MainCamera", MainCamera);
    bind.Field("MainCamera", FxStageCamera);
    bind.Field("MainCamera", PanAndZoom);
    bind.Field("MainCamera", NumericBoundaries);
}

void CameraManager::EnableCameraFX() {
    FxStageCamera->Reset();
    SetMoversEnabled(true);
}

void CameraManager::SetMoversEnabled(bool isEnabled) {
    FxStageCamera->SetEnabled(isEnabled);
    PanAndZoom->SetEnabled(isEnabled);
    NumericBoundaries->SetEnabled(isEnabled);
}

void CameraManager::UpdateZoomBoundaryWidth() {
    const float reach = GetBoundaryWidthfUnit();
    NumericBoundaries->left = -reach;
    NumericBoundaries->right = reach;
}

// At the default size only the first term counts: a ratio of 1.25 gives 1.25 * 4.8 = 6. A size 1
// smaller, which is a closer zoom, adds 1 * 1.25 * 0.5 and gives 6.625.
float CameraManager::GetBoundaryWidthfUnit() const {
    const float ratio = ResolutionManager::Instance()->ratioScale;
    return ratio * kHalfWidth + (Camera::kDefaultSize - MainCamera->OrthographicSize()) * ratio * 0.5f;
}
