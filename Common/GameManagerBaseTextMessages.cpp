// The pool of floating texts: the last freed message is the first reused.
#include "Common/GameManagerBase.h"

#include "Common/TextMessage.h"

// Takes from the tail, the end where freed messages are added. A new message is made only when the
// list is empty, and null comes back if that fails.
TextMessage* GameManagerBase::GetTextMessageFromFreeList() {
    if (!freeTextMessages.IsEmpty()) return freeTextMessages.Remove(freeTextMessages.GetTail());
    TextMessage* message = TextMessage::create();
    if (message) message->retain(); // the pool's, for the life of the app
    return message;
}

TextMessage* GameManagerBase::CreateTextMessage(const char* text, engine::Vec2 position, float lifeTime,
                                                engine::Node* parent, int z) {
    TextMessage* message = GetTextMessageFromFreeList();
    if (!message) return nullptr;
    message->Setup(text, position, lifeTime, parent, z);
    activeTextMessages.AddBack(message);
    return message;
}

// Cleanup runs whether or not the message is active, but only one found in the active list moves
// to the free list, so freeing twice cannot pool it twice.
void GameManagerBase::FreeTextMessage(TextMessage* message) {
    message->Cleanup();
    for (auto it = activeTextMessages.GetHead(); it; it = it->next) {
        if (it->value == message) {
            activeTextMessages.Remove(it);
            freeTextMessages.AddBack(message);
            // The walk stops here because its node has just been removed.
            return;
        }
    }
}

// Frees from the newest end: with A, B, C active, A is freed last and is reused first.
void GameManagerBase::FreeAllTextMessages() {
    while (!activeTextMessages.IsEmpty()) {
        TextMessage* message = activeTextMessages.Remove(activeTextMessages.GetTail());
        message->Cleanup();
        freeTextMessages.AddBack(message);
    }
}
