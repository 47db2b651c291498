// The recycle bin as the can shows it: the last answer of the worker that was accepted, and the
// rule that an answer begun before the bin or the settings last changed is stale.
#include "BinView.h"

bool CBinView::Accept(const RecycleBinAnswer& answer) {
    if (answer.number < freshFrom) return false;
    empty = answer.empty;
    return true;
}
