// The service worker: keeps one build of the game (self.gfBuild, written by site.py) in a cache of its own,
// and plays from it when the server cannot be reached. The page is asked of the network first, so a new
// build is seen on the next visit; the files it names are named by their content, so whatever cache holds
// one holds the right bytes, and a page of one build never gets another's. The save (IndexedDB) is never
// touched here.
'use strict';
const CACHE = 'gravefield-' + self.gfBuild.id;
const ANY_ENCODING = { ignoreVary: true }; // the cache holds the bytes decoded

// Everything the page loaded before its menu comes from the browser's HTTP cache by now. A new build's page
// may have fetched its later package through the worker it replaces, which did not keep it: that comes too.
self.addEventListener('install', (event) => {
  const build = self.gfBuild;
  const files = self.registration.active ? build.precache.concat([build.later]) : build.precache;
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

// Older builds go once this one is ready; the open page is taken over so that it fetches the later
// package through here.
self.addEventListener('activate', (event) => {
  const old = (names) => names.filter((name) => name.startsWith('gravefield-') && name !== CACHE);
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(old(names).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function fromNetworkOrCache(request) {
  return fetch(request).catch(() => caches.open(CACHE)
    .then((cache) => cache.match('./', ANY_ENCODING))
    .then((page) => page || Response.error()));
}

// The later package is kept the first time the page fetches it.
function fromCacheOrNetwork(event) {
  const request = event.request;
  return caches.match(request, ANY_ENCODING).then((kept) => kept || fetch(request).then((response) => {
    if (response.ok && new URL(request.url).pathname.endsWith('/' + self.gfBuild.later)) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === 'navigate' ? fromNetworkOrCache(request) : fromCacheOrNetwork(event));
});
