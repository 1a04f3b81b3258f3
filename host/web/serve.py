#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1, gzip-compressed for browsers that take it (the download is mostly
PNG and OGG, but the wasm, the scripts and the WAV-free rest shrink), and prints the address.

Files named by their content (index.0123456789abcdef.wasm) never change: browsers may keep them for a year
without asking. The rest (the page, the service worker, the manifest) are asked for again on every visit
and answered 304 when unchanged: every answer carries a strong ETag made from the bytes sent.

    serve.py SITE_DIR [--port N]     (port 0: any free one; the address line says which)
"""
import argparse
import errno
import gzip
import hashlib
import http.server
import os
import re
import sys
import threading

COMPRESSIBLE = {'.html', '.js', '.wasm', '.data', '.svg', '.webmanifest'}
TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript',
         '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml'}
CONTENT_NAMED = re.compile(r'\.[0-9a-f]{16}\.[a-z]+$')
FOR_GOOD = 'public, max-age=31536000, immutable'
ASK_AGAIN = 'no-cache'


class Site(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'  # browsers revalidate by ETag only over 1.1
    bodies = {}  # (path, mtime, size, gzip) -> (bytes, ETag), made once per build
    lock = threading.Lock()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def body(self, path, compress):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size, compress)
        with self.lock:
            if key not in self.bodies:
                with open(path, 'rb') as f:
                    data = f.read()
                if compress:
                    data = gzip.compress(data, compresslevel=6, mtime=0)
                self.bodies[key] = (data, '"%s"' % hashlib.sha256(data).hexdigest()[:32])
            return self.bodies[key]

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        ext = os.path.splitext(path)[1]
        compress = ext in COMPRESSIBLE and 'gzip' in self.headers.get('Accept-Encoding', '')
        data, etag = self.body(path, compress)
        fresh = etag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]
        self.send_response(304 if fresh else 200)
        self.send_header('ETag', etag)
        self.send_header('Cache-Control', FOR_GOOD if CONTENT_NAMED.search(path) else ASK_AGAIN)
        if ext in COMPRESSIBLE:
            self.send_header('Vary', 'Accept-Encoding')
        if fresh:
            self.end_headers()
            return None
        self.send_header('Content-Type', self.guess_type(path))
        if compress:
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        return _Body(data)

    def log_message(self, format, *args):
        pass  # quiet: the address line is what matters


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description='Serve the web build on 127.0.0.1.')
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, 'index.html')):
        sys.exit('serve.py: %s has no index.html (build it with scripts/web)' % args.site)
    handler = lambda *a, **k: Site(*a, directory=args.site, **k)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler)
    except OSError as e:
        if e.errno != errno.EADDRINUSE:
            sys.exit('serve.py: cannot serve on 127.0.0.1:%d: %s' % (args.port, e.strerror))
        sys.exit('serve.py: port %d is already in use (another server, or scripts/web running elsewhere); '
                 'pick another with --port N' % args.port)
    print('Grave Field is served at http://127.0.0.1:%d/ (Ctrl+C stops)' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
