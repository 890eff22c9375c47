// Keeps one build of the page for visits without a network. make_site.py writes the build's id
// and its files, each with its digest, into this file: a new build is a new worker, which the
// browser finds on a visit and installs beside the page that is playing; the visit after that
// plays it. The page names its build in every file it asks for (index.js?v=<id>), so it is never
// handed another build's file: a page of a build whose cache is gone gets a network error.
const build = '@BUILD@';
const cacheName = `skyvane-${build}`;
const files = @FILES@;
const digests = new Map(files.map(({ url, integrity }) => [new URL(url, location.href).href, integrity]));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Past the browser's cache, and each checked against its digest: a file the server swapped
    // for another build's meanwhile fails the install, and the next visit tries again.
    await cache.addAll(files.map(({ url, integrity }) => new Request(url, { integrity, cache: 'no-cache' })));
    // A page that is playing already has all of its files.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // Pages still open on an older build are this worker's before their build's cache goes.
    await self.clients.claim();
    for (const name of await caches.keys()) {
      if (name.startsWith('skyvane-') && name !== cacheName) await caches.delete(name);
    }
  })());
});

async function cached(request, key) {
  // Looked up without opening: that would make the cache anew after a newer build took it away.
  const hit = await caches.match(key, { cacheName, ignoreVary: true });
  if (hit) return hit;
  // Gone from the cache (a browser may clear it): a file of this build comes from the network
  // only as this build has it; the page itself as the server has it now.
  const integrity = request.mode === 'navigate' ? undefined : digests.get(request.url);
  return fetch(integrity ? new Request(request, { integrity }) : request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  if (request.mode === 'navigate') {
    // The page, whatever options its address carries.
    if (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`)
      event.respondWith(cached(request, scope.href));
    return;
  }
  const asked = url.searchParams.get('v');
  if (asked !== null && asked !== build) {
    event.respondWith(Response.error());
    return;
  }
  event.respondWith(cached(request, request));
});
