#pragma once
// Doubly linked list of the pools. An iterator is a handle to one node; inserting after it and removing it
// take constant time. The list never owns the values. Removed nodes are kept on a per-list spare chain and
// handed out again, so a pool that has reached its working size allocates nothing.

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
    ~List() {
        FreeChain(head);
        FreeChain(spare);
    }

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
        it->next = spare;
        spare = it;
        return value;
    }

    Iterator GetHead() const { return head; }
    Iterator GetTail() const { return tail; }
    bool IsEmpty() const { return head == nullptr; }

private:
    Node* NewNode(const T& value) {
        Node* node = spare;
        if (node) {
            spare = node->next;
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

    Node* head = nullptr;
    Node* tail = nullptr;
    Node* spare = nullptr;
};
