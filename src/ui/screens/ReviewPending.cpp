#include "ui/screens/UIItemRequestReview.h"

// Gives way to the review request's own body.
[[gnu::weak]] bool UIItemRequestReview::IsRequestReviewPassible() {
    return false;
}
