// The item-draw tutorial. TODO(tutorial): it does not run yet; its second page will set the flag once it is done,
// from which on the normal box's free draw asks for a video again.
#pragma once

struct TutorialStateItemDraw {
    static inline bool isCompletePage2 = false;
};
