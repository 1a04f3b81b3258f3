// The service worker: keeps one build of the game (self.gfBuild, written by site.py) in a cache of its own,
// and plays from it when the server cannot be reached. A file named by its content is the same in every
// cache that holds it: it comes from the cache. Anything else (the page, its manifest and icons) is asked of
// the network first, so a new build is seen on the next visit, and comes from this build's cache when the
// server cannot be reached. The save (IndexedDB) is never touched here.
'use strict';
const CACHE = 'gravefield-' + self.gfBuild.id;
const ANY_ENCODING = { ignoreVary: true }; // the cache holds the bytes decoded
const CONTENT_NAMED = /\.[0-9a-f]{16}\.[a-z]+$/;

// Everything the page loaded before its menu comes from the browser's HTTP cache by now. A new build's page
// may have fetched its later package through the worker it replaces, which did not keep it: that comes too.
// The tracks an older build kept have the same names when unchanged: they stay heard.
self.addEventListener('install', (event) => {
  const build = self.gfBuild;
  const files = self.registration.active ? build.precache.concat([build.later]) : build.precache;
  const carry = (cache) => Promise.all(build.tracks.map((file) => caches.match(file, ANY_ENCODING)
    .then((kept) => kept && cache.put(file, kept))));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(files).then(() => carry(cache)))
    .then(() => self.skipWaiting()));
});

// Older builds go once this one is ready; the open page is taken over so that it fetches the later
// package through here.
self.addEventListener('activate', (event) => {
  const old = (names) => names.filter((name) => name.startsWith('gravefield-') && name !== CACHE);
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(old(names).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Any address of the page is the page.
function fromNetworkOrCache(request) {
  const kept = request.mode === 'navigate' ? './' : request;
  return fetch(request).catch(() => caches.open(CACHE)
    .then((cache) => cache.match(kept, ANY_ENCODING))
    .then((response) => response || Response.error()));
}

function fileOf(request) {
  const path = new URL(request.url).pathname;
  return path.slice(path.lastIndexOf('/') + 1);
}

// The later package and each track are kept the first time the page fetches them. A track that neither
// the cache nor the network has (offline, never heard) is answered empty: the game stays silent, where a
// failed load would be an error in the page's console.
function fromCacheOrNetwork(event) {
  const request = event.request;
  const file = fileOf(request);
  const track = self.gfBuild.tracks.includes(file);
  return caches.match(request, ANY_ENCODING).then((kept) => kept || fetch(request).then((response) => {
    if (response.ok && (track || file === self.gfBuild.later)) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }, (error) => {
    if (track) return new Response(null, { status: 204, statusText: 'Not kept' });
    throw error;
  }));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const path = new URL(request.url).pathname;
  event.respondWith(CONTENT_NAMED.test(path) ? fromCacheOrNetwork(event) : fromNetworkOrCache(request));
});
