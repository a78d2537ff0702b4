/*
 * Create fills sender and sound and clears the cursor; teardown clears all three before pooling.
 */
#include "widgets/buttons/UIRec.h"

UIRec* UIRec::Create(ObjectFree* sender, TSound* sound) {
    UIRec* rec = PoolOfUIRec::instance().pop();
    rec->sender = sender;
    rec->snd = sound;
    rec->imgCursor = nullptr;
    return rec;
}

void UIRec::teardown() {
    imgCursor = nullptr;
    snd = nullptr;
    sender = nullptr;
    PoolOfUIRec::instance().push(this);
}
