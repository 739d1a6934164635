// The world camera and its three movers, which stages switch on and off together.
// XML: a descendant called MainCamera that carries a Camera, a CameraFollow, a CameraPan and a CameraBounds.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraControl.h"

class CameraManager final : public MonoSingletonDontDestory<CameraManager> {
public:
    /// Also puts the camera back on its targets, at its default size.
    void EnableCameraFX();
    void DisableCameraFX() { SetMoversEnabled(false); }

    /// Sets the left and right boundaries to suit the present zoom.
    void UpdateZoomBoundaryWidth();
    float GetBoundaryWidthfUnit() const;
    void SetPosition(Vec2 world) { MainCamera->GetNode()->SetPosition(world); }

    Ref<Camera> MainCamera;
    Ref<CameraFollow> FxStageCamera;
    Ref<CameraPan> PanAndZoom;
    Ref<CameraBounds> NumericBoundaries;

protected:
    void Bind(Binder& bind) override;

private:
    void SetMoversEnabled(bool isEnabled);
};
