// The banner that announces a super merge.
#pragma once

#include "ui/framework/popups/UISuccessBanner.h"

class UISuperMergeSuccess final : public UISuccessBanner {};
