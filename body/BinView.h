// The recycle bin as the can shows it: the last answer of the worker that was accepted, and the
// rule that an answer begun before the bin or the settings last changed is stale.
#pragma once
#include "recyclebin/RecycleBinAnswer.h"

class CBinView {
public:
    // Until an answer is accepted the bin counts as empty.
    bool IsEmpty() const { return empty; }
    // Answers numbered below this began before a change, and would undo what is true now.
    void RefuseAnswersBefore(unsigned firstFresh) { freshFrom = firstFresh; }
    // The shell has just emptied the bin: it shows so at once, before any answer confirms it.
    void Emptied() { empty = true; }
    // Takes the answer unless it is stale; true when taken.
    bool Accept(const RecycleBinAnswer& answer);

private:
    bool empty = true;
    unsigned freshFrom = 0;
};
