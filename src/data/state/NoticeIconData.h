// Plain records of notice marks by name, as a list and as a tree of nested marks. The marks on screen are computed
// afresh at every renewal and never read these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/state/NoticeIconTypes.h"

struct NoticeIconData final {
    std::string Name;
    eNoticeIconMarkType MarkType = eNoticeIconMarkType::None;
};

struct NoticeIconNode final {
    int index = 0;
    std::string name;
    eNoticeIconMarkType markType = eNoticeIconMarkType::None;
    NoticeIconNode* parent = nullptr;  // The node that owns this one; none for a root.
    std::vector<std::unique_ptr<NoticeIconNode>> children;
};

struct NoticeIconTree final {
    NoticeIconNode Root;
};
