/*
 * Only registers the component, whose methods are empty in the header.
 */
#include "shop/UIPackageNoticeFrame.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIPackageNoticeFrame);
