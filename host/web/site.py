#!/usr/bin/env python3
"""Makes the served page from what emcc wrote: the large files named by their content (a new build never
shares a name with an old one, so browsers may keep them for good), the package of what the game needs only
after its menu, each game music track as a file of its own (fetched when the game first asks for it), the
service worker with the build's list, the web app manifest and the icons.

    site.py --emitted DIR --resources DIR --later LIST --tracks LIST --icons DIR --source DIR --out SITE
"""
import argparse
import fnmatch
import hashlib
import json
import os
import shutil

EMITTED = ['index.js', 'index.wasm', 'index.data']
# Named by content too, and their places in the page.
PAGE_FILES = {'webapp.js': 'src="%s"', 'loading.png': 'url(%s)'}
# Under fixed names, asked for again on every visit: harmless in another build's page.
FIXED = ['manifest.webmanifest']


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def content_name(name, data):
    stem, ext = os.path.splitext(name)
    return '%s.%s%s' % (stem, digest(data), ext)


def later_patterns(path):
    with open(path) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith('#')]


def later_files(resources, patterns):
    found = []
    for folder, _, files in os.walk(resources):
        for name in files:
            path = os.path.join(folder, name)
            if not name.startswith('.') and any(fnmatch.fnmatch(path, p) for p in patterns):
                found.append(path)
    return sorted(found)


def later_package(resources, patterns):
    """The files as one blob, and [path below /resources, size] for each in order."""
    blob, entries = bytearray(), []
    for path in later_files(resources, patterns):
        with open(path, 'rb') as f:
            data = f.read()
        entries.append(['/resources/' + os.path.relpath(path, resources), len(data)])
        blob += data
    return bytes(blob), entries


def write(out, name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def write_content_named(args):
    """The large files and the page's own, each under a name made from its bytes: {name: served name}."""
    sources = {name: os.path.join(args.emitted, name) for name in EMITTED}
    sources['webapp.js'] = os.path.join(args.source, 'webapp.js')
    sources['loading.png'] = os.path.join(args.resources, 'desktop/graphics/loading.png')
    files = {}
    for name, source in sources.items():
        data = read(source)
        files[name] = content_name(name, data)
        write(args.out, files[name], data)
    return files


def write_later(args):
    blob, entries = later_package(args.resources, later_patterns(args.later))
    later = {'file': content_name('later.data', blob), 'size': len(blob), 'entries': entries}
    write(args.out, later['file'], blob)
    return later


def write_tracks(args):
    """Each track under its content name: {stem: {file, path below /resources, size}}."""
    tracks = {}
    for path in later_files(args.resources, later_patterns(args.tracks)):
        data, name = read(path), os.path.basename(path)
        track = {'file': content_name(name, data), 'size': len(data),
                 'path': '/resources/' + os.path.relpath(path, args.resources)}
        tracks[os.path.splitext(name)[0]] = track
        write(args.out, track['file'], data)
    return tracks


def write_fixed(args):
    fixed = {name: read(os.path.join(args.source, name)) for name in FIXED}
    for name in ['gravefield.png', 'gravefield.svg']:
        fixed[name] = read(os.path.join(args.icons, name))
    for name, data in fixed.items():
        write(args.out, name, data)
    return fixed


def write_page(args, page, build):
    """emcc's page with the build (window.gfBuild) and the served names in place of the plain ones."""
    files = build['files']
    script = '<script async type="text/javascript" src="index.js"></script>'
    if script not in page:
        raise SystemExit('site.py: the page emcc wrote has no %s' % script)
    page = page.replace(script, '<script>var gfBuild = %s;</script>\n%s' % (
        json.dumps(build, separators=(',', ':')), script.replace('index.js', files['index.js'])))
    for name, place in PAGE_FILES.items():
        if place % name not in page:
            raise SystemExit('site.py: the page has no %s' % (place % name))
        page = page.replace(place % name, place % files[name])
    write(args.out, 'index.html', page.encode())


def write_worker(args, build, fixed):
    """The worker keeps everything the page loads before its menu; the later package and each track join
    it when the page fetches them (by gfBuild.later and gfBuild.tracks)."""
    precache = ['./'] + sorted(build['files'].values()) + sorted(fixed)
    tracks = sorted(track['file'] for track in build['tracks'].values())
    worker = {'id': build['id'], 'precache': precache, 'later': build['later']['file'], 'tracks': tracks}
    write(args.out, 'sw.js', ('self.gfBuild = %s;\n' % json.dumps(worker)).encode() +
          read(os.path.join(args.source, 'sw.js')))


def main():
    parser = argparse.ArgumentParser()
    for option in ['emitted', 'resources', 'later', 'tracks', 'icons', 'source', 'out']:
        parser.add_argument('--' + option, required=True)
    args = parser.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)

    files, later, fixed = write_content_named(args), write_later(args), write_fixed(args)
    tracks = write_tracks(args)
    page = read(os.path.join(args.emitted, 'index.html')).decode()
    # Whatever changes, the id does: a new build gets a cache of its own.
    worker = digest(read(os.path.join(args.source, 'sw.js')))
    build_id = digest(json.dumps([files, later['file'], sorted(t['file'] for t in tracks.values()), sorted((n, digest(d)) for n, d in fixed.items()),
                                  digest(page.encode()), worker]).encode())
    build = {'id': build_id, 'files': files, 'later': later, 'tracks': tracks}
    write_page(args, page, build)
    write_worker(args, build, fixed)


if __name__ == '__main__':
    main()
