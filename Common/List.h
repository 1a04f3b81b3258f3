#pragma once
// Doubly linked list of the pools. An iterator is a handle to one node; inserting after it and removing it
// take constant time. The list never owns the values. Removed nodes go to a spare chain shared by every
// list of the same type and are handed out again: a pool moves its objects between its active and free
// lists, so once it has reached its working size no move allocates, however the objects are split between
// the two. Lists are used from one thread.

template <class T> class List {
public:
    struct Node {
        Node* next;
        Node* prev;
        T value;
    };
    using Iterator = Node*;

    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() { FreeChain(head); }

    // With a node: the new node goes right after it. With null: the list must be empty.
    Iterator AddAfter(Iterator it, const T& value) {
        Node* node = NewNode(value);
        if (!it) {
            head = tail = node;
            return node;
        }
        node->prev = it;
        node->next = it->next;
        if (it->next)
            it->next->prev = node;
        else
            tail = node;
        it->next = node;
        return node;
    }

    Iterator AddBack(const T& value) { return AddAfter(tail, value); }

    // `it` must be a node of this list.
    T Remove(Iterator it) {
        if (it->prev)
            it->prev->next = it->next;
        else
            head = it->next;
        if (it->next)
            it->next->prev = it->prev;
        else
            tail = it->prev;
        T value = it->value;
        it->next = spares.head;
        spares.head = it;
        return value;
    }

    Iterator GetHead() const { return head; }
    Iterator GetTail() const { return tail; }
    bool IsEmpty() const { return head == nullptr; }

private:
    // Every list of this type's spare nodes; freed at exit.
    struct Spares {
        Node* head = nullptr;
        ~Spares() {
            FreeChain(head);
            head = nullptr;
        }
    };

    Node* NewNode(const T& value) {
        Node* node = spares.head;
        if (node) {
            spares.head = node->next;
            *node = Node{nullptr, nullptr, value};
        } else {
            node = new Node{nullptr, nullptr, value};
        }
        return node;
    }

    static void FreeChain(Node* node) {
        while (node) {
            Node* next = node->next;
            delete node;
            node = next;
        }
    }

    static inline Spares spares;
    Node* head = nullptr;
    Node* tail = nullptr;
};
