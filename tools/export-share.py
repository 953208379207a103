#!/usr/bin/python3
"""How two outside readers draw the program's DXF exports: ezdxf's drawing add-on and LibreCAD's
console converter (`librecad dxf2pdf`, its PDF drawn with pdftoppm).

For each DXF file of the list, each side (a name and a build's tests/dxf_export_share, run once
a file) opens the file as File > Open does with the options window as offered, and writes the
program's own picture and its DXF export. Each reader draws the original and each export; an
export is drawn "as shown" when the reader's picture of it is alike the program's own picture,
"as the original" when alike the same reader's picture of the original.

Alike: both pictures cropped to their ink (a pixel darker than three quarters of white on some
channel), fitted into one 256-pixel square, and at least 90 % of each one's ink within reach of
the other's, the reach 2 pixels, or half the stroke's width plus one for a wide stroke (LibreCAD
prints lineweights wide), at most 6: the rule of tests/dxf/DxfBesideEzdxf_test.cpp.

  tools/export-share.py LIST OUT NAME=HARNESS [NAME=HARNESS ...]

LIST holds one DXF path a line; OUT is a folder for the pictures and results.json. Needs
python3-ezdxf, python3-matplotlib, python3-pil, librecad and poppler-utils.
"""
import os, subprocess, sys, json, shutil
import numpy as np
from PIL import Image

LIST, OUT = sys.argv[1], os.path.abspath(sys.argv[2])
SIDES = [a.split('=', 1) for a in sys.argv[3:]]
files = [os.path.abspath(l.strip()) for l in open(LIST) if l.strip()]
os.makedirs(OUT, exist_ok=True)

# The renderer's set-up of the tests, taken from their header so that both draw alike.
_header = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'support',
                            'EzdxfDrawing.h')).read()
_start = _header.index('EzdxfDrawingPrelude = R"PY(') + len('EzdxfDrawingPrelude = R"PY(')
PRELUDE = _header[_start:_header.index(')PY"', _start)]

def ink(path):
    im = np.asarray(Image.open(path).convert('RGB')).astype(np.int32)
    return ~np.all(im >= 192, axis=2)

def square(mask, side=256):
    ys, xs = np.nonzero(mask)
    if len(xs) == 0:
        return None
    m = mask[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    h, w = m.shape
    s = max(h, w)
    out = np.zeros((side, side), bool)
    f = side / s
    oy = (side - h * f) / 2
    ox = (side - w * f) / 2
    yy, xx = np.nonzero(m)
    out[np.clip((yy * f + oy).astype(int), 0, side - 1), np.clip((xx * f + ox).astype(int), 0, side - 1)] = True
    return out

def grow(m, r=2):
    g = np.zeros_like(m)
    H, W = m.shape
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            g[max(0, dy):H + min(0, dy), max(0, dx):W + min(0, dx)] |= m[max(0, -dy):H + min(0, -dy), max(0, -dx):W + min(0, -dx)]
    return g

def reach(m):
    edge = m & ~(np.roll(m, 1, 0) & np.roll(m, -1, 0) & np.roll(m, 1, 1) & np.roll(m, -1, 1))
    width = 2 * m.sum() / max(1, edge.sum())
    return min(6, max(2, int(np.ceil(width / 2)) + 1))

def alike(a, b):
    if not (os.path.exists(a) and os.path.exists(b)):
        return None
    A, B = square(ink(a)), square(ink(b))
    if A is None or B is None:
        return (A is None and B is None)
    # a thick stroke (LibreCAD draws lineweights wide) is covered by a thin one along its middle
    ab = (A & grow(B, reach(A))).sum() / A.sum()
    ba = (B & grow(A, reach(B))).sum() / B.sum()
    return bool(ab >= 0.9 and ba >= 0.9)

def run(cmd, timeout, env=None):
    try:
        p = subprocess.run(cmd, timeout=timeout, capture_output=True, env=env)
        return p.returncode, p.stdout.decode(errors='replace') + p.stderr.decode(errors='replace')
    except subprocess.TimeoutExpired:
        return 'timeout', ''

def ezdxf_draw(pairs):
    if not pairs:
        return
    folder = os.path.join(OUT, 'ezdxf-run')
    os.makedirs(os.path.join(folder, 'config'), exist_ok=True)
    env = dict(os.environ, MPLCONFIGDIR=folder + '/config', MATPLOTLIBRC=folder + '/config', MPLBACKEND='Agg',
               XDG_CONFIG_HOME=folder + '/config', XDG_CACHE_HOME=folder + '/config')
    script = PRELUDE + "\nimport traceback\nfor d, p in zip(sys.argv[2::2], sys.argv[3::2]):\n    try:\n        draw(d, p)\n    except Exception:\n        print('ezdxf failed', d)\n"
    for i in range(0, len(pairs), 20):
        chunk = pairs[i:i + 20]
        args = [x for pr in chunk for x in pr]
        run(['/usr/bin/python3', '-I', '-c', script, folder] + args, 600, env)

def librecad(dxf, png):
    # dxf2pdf writes NAME.pdf beside NAME.dxf: a copy of the file under the picture's name
    base = png[:-4]
    if os.path.abspath(dxf) != base + '.dxf':
        shutil.copyfile(dxf, base + '.dxf')
    pdf = base + '.pdf'
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', HOME=os.path.join(OUT, 'lc-home'))
    rc, _ = run(['librecad', 'dxf2pdf', '-a', base + '.dxf'], 60, env)
    if os.path.exists(pdf):
        run(['pdftoppm', '-png', '-r', '40', '-singlefile', pdf, png[:-4]], 60)
    return rc

results = {}
orig_pairs = []
for i, f in enumerate(files):
    d = os.path.join(OUT, 'f%03d' % i)
    os.makedirs(d, exist_ok=True)
    orig_pairs.append((f, os.path.join(d, 'orig.ezdxf.png')))
    librecad(f, os.path.join(d, 'orig.lc.png'))
    results[i] = {'file': f}
    for side, harness in SIDES:
        sd = os.path.join(d, side)
        os.makedirs(sd, exist_ok=True)
        env = dict(os.environ, VK_SHARE_FILE=f, VK_SHARE_OUT=sd, QT_QPA_PLATFORM='offscreen',
                   ASAN_OPTIONS='detect_leaks=0')
        rc, out = run([harness], 180, env)
        results[i][side + '.rc'] = rc
        if rc != 0:
            open(os.path.join(sd, 'log.txt'), 'w').write(out)
        exp = os.path.join(sd, 'export.dxf')
        if os.path.exists(exp):
            orig_pairs.append((exp, os.path.join(sd, 'export.ezdxf.png')))
            librecad(exp, os.path.join(sd, 'export.lc.png'))
    print(i, f, {k: v for k, v in results[i].items() if k != 'file'}, flush=True)

ezdxf_draw(orig_pairs)

table = {}
for i, r in results.items():
    d = os.path.join(OUT, 'f%03d' % i)
    for side, _ in SIDES:
        sd = os.path.join(d, side)
        ours = os.path.join(sd, 'ours.png')
        for reader in ('ezdxf', 'lc'):
            e = os.path.join(sd, 'export.%s.png' % reader)
            o = os.path.join(d, 'orig.%s.png' % reader)
            r['%s.%s.asshown' % (side, reader)] = alike(e, ours)
            r['%s.%s.asorig' % (side, reader)] = alike(e, o)
json.dump(results, open(os.path.join(OUT, 'results.json'), 'w'), indent=1)
n = len(results)
for side, _ in SIDES:
    for reader in ('ezdxf', 'lc'):
        for what in ('asshown', 'asorig'):
            vals = [r['%s.%s.%s' % (side, reader, what)] for r in results.values()]
            yes = sum(1 for v in vals if v)
            known = sum(1 for v in vals if v is not None)
            print('%s %s %s: %d of %d (%d compared)' % (side, reader, what, yes, n, known))
