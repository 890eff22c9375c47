// Keeps one build of the page for visits without a network. make_site.py writes the build's id
// and its files, each with its digest, into this file: a new build is a new worker, which the
// browser finds on a visit and installs beside the page that is playing; the visit after that
// plays it. The page names its build in every file it asks for (index.js?v=<id>), so it is never
// handed another build's file: a page of a build whose cache is gone gets a network error.
const build = '@BUILD@';
const cacheName = `skyvane-${build}`;
const files = @FILES@;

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
    for (const name of await caches.keys()) {
      if (name.startsWith('skyvane-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

async function cached(request, key) {
  const hit = await (await caches.open(cacheName)).match(key, { ignoreVary: true });
  return hit || fetch(request);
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
