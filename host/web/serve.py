#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1, gzip-compressed for browsers that take it (the download is mostly
PNG and OGG, but the wasm, the scripts and the WAV-free rest shrink), and prints the address.

    serve.py SITE_DIR [--port N]     (port 0: any free one; the address line says which)
"""
import argparse
import errno
import gzip
import http.server
import os
import sys
import threading

COMPRESSIBLE = {'.html', '.js', '.wasm', '.data'}
TYPES = {'.wasm': 'application/wasm', '.data': 'application/octet-stream', '.js': 'text/javascript'}


class Site(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # (path, mtime, size) -> gzip bytes, made once per build
    lock = threading.Lock()

    def end_headers(self):
        # A rebuilt game is picked up on reload.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def gzipped(self, path):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self.lock:
            if key not in self.compressed:
                with open(path, 'rb') as f:
                    self.compressed[key] = gzip.compress(f.read(), compresslevel=6, mtime=0)
            return self.compressed[key]

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        wants_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (wants_gzip and os.path.isfile(path) and os.path.splitext(path)[1] in COMPRESSIBLE):
            return super().send_head()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return _Body(body)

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
