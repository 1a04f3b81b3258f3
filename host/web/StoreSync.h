#pragma once
// The store's file lives on the page's IndexedDB-backed file system, which keeps only what is synced to it.
// Every commit on the store's connection is noticed (an SQLite commit hook, installed on each file
// connection as it opens), and the host syncs once the commit is through, so a closed tab keeps every flush.
namespace host::web {

// Before the store opens.
void watchStoreCommits();
// True once per batch of commits since the last call.
bool takeCommitted();

} // namespace host::web
