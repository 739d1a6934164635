// When each tab and button wants the player's attention. Marks are never stored.
#pragma once

#include "data/state/NoticeIconTypes.h"

namespace NoticeRules {

eNoticeIconMarkType GetNoticeIconMark(eNoticeIconType type);

}  // namespace NoticeRules
