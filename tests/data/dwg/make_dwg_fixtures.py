#!/usr/bin/env python3
"""Writes the small DWG drawings of the DWG reading tests, in the bit-coded DWG format of the
versions R2000 (AC1015) and R14 (AC1014), from nothing but this script:

  plan.dwg      - R2000: layers 0, WALLS (red, dashed) and DOORS (off), a block DOOR and, in model
                  space, a LINE, a CIRCLE, an ARC, a closed LWPOLYLINE with a bulge, a TEXT, an
                  INSERT of DOOR and a solid HATCH of two boundary paths;
  plan_r14.dwg  - the same drawing in R14;
  dimension.dwg - R2000: plan.dwg with a linear DIMENSION of the polyline's bottom side, drawn by
                  its picture block *D1 of three lines;
  damaged.dwg   - plan.dwg cut after its first 600 bytes;
  left_out.dwg  - R2000: plan.dwg with two RAY entities and an XLINE in model space, kinds the
                  import has no reader for, and a TRACE, which the DWG reading package drops.

Run it from anywhere: python3 tests/data/dwg/make_dwg_fixtures.py. The files are committed; the
script says how they were made and makes them again when the drawings change.

  make_dwg_fixtures.py --lines N FILE  writes plan.dwg's tables with N lines in model space to FILE
                                       instead, for timing the reading of a large drawing.
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The version being written: 2000 or 14. The two differ in the header variables, in where an
# object says the size of its data, and in a few fields of the entities and tables.
VERSION = 2000


def crc_table():
    table = []
    for i in range(256):
        c = i
        for _ in range(8):
            c = (c >> 1) ^ 0xA001 if c & 1 else c >> 1
        table.append(c)
    return table


CRC_TABLE = crc_table()


def crc16(seed, data):
    crc = seed
    for byte in data:
        crc = (crc >> 8) ^ CRC_TABLE[(crc ^ byte) & 0xFF]
    return crc & 0xFFFF


class Bits:
    """A bit stream, most significant bit first, as the format packs its values."""

    def __init__(self):
        self.bits = []

    def __len__(self):
        return len(self.bits)

    def b(self, v):
        self.bits.append(1 if v else 0)

    def n(self, value, count):
        for i in range(count - 1, -1, -1):
            self.bits.append((value >> i) & 1)

    def bytes_(self, data):
        for byte in data:
            self.n(byte, 8)

    def bb(self, v):
        self.n(v, 2)

    def rc(self, v):
        self.n(v & 0xFF, 8)

    def rs(self, v):
        self.bytes_(struct.pack('<H', v & 0xFFFF))

    def rl(self, v):
        self.bytes_(struct.pack('<I', v & 0xFFFFFFFF))

    def rd(self, v):
        self.bytes_(struct.pack('<d', v))

    def coded(self, v, wide):
        """A bit-coded short (wide 16) or long (wide 32): 2 bits saying how it follows."""
        if v == 0:
            self.bb(2)
        elif v == 256 and wide == 16:
            self.bb(3)
        elif 0 < v < 256:
            self.bb(1)
            self.rc(v)
        else:
            self.bb(0)
            self.rs(v) if wide == 16 else self.rl(v)

    def bs(self, v):
        self.coded(v, 16)

    def bl(self, v):
        self.coded(v, 32)

    def bd(self, v):
        if v == 0.0:
            self.bb(2)
        elif v == 1.0:
            self.bb(1)
        else:
            self.bb(0)
            self.rd(v)

    def dd(self, v, default):
        if v == default:
            self.bb(0)
        else:
            self.bb(3)
            self.rd(v)

    def pt3(self, p):
        for c in p:
            self.bd(c)

    def pt2raw(self, p):
        for c in p:
            self.rd(c)

    # The extrusion and thickness: in R2000 one bit for the usual value, in R14 always written.
    def be(self, ext=(0.0, 0.0, 1.0)):
        if VERSION == 14:
            self.pt3(ext)
        elif tuple(ext) == (0.0, 0.0, 1.0):
            self.b(1)
        else:
            self.b(0)
            self.pt3(ext)

    def bt(self, t=0.0):
        if VERSION == 14:
            self.bd(t)
        elif t == 0.0:
            self.b(1)
        else:
            self.b(0)
            self.bd(t)

    def tv(self, text):
        data = text.encode('cp1252')
        self.bs(len(data))
        self.bytes_(data)

    def h(self, code, value):
        data = b''
        while value:
            data = bytes([value & 0xFF]) + data
            value >>= 8
        self.n(code, 4)
        self.n(len(data), 4)
        self.bytes_(data)

    def cmc(self, index):
        self.bs(index)

    def tobytes(self):
        bits = self.bits + [0] * (-len(self.bits) % 8)
        return bytes(int(''.join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))


def ms(size):
    out = b''
    while True:
        word = size & 0x7FFF
        size >>= 15
        if size:
            word |= 0x8000
        out += struct.pack('<H', word)
        if not size:
            return out


def umc(v):
    out = bytearray()
    while True:
        byte = v & 0x7F
        v >>= 7
        if v:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def smc(v):
    """A signed modular char: 7 bits a byte, the last byte's 0x40 bit the sign."""
    negative = v < 0
    v = abs(v)
    out = bytearray()
    while v >= 0x40:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    out.append(v | (0x40 if negative else 0))
    return bytes(out)


# The handles of the drawing's objects.
H = dict(
    BLOCK_CONTROL=0x1, LAYER_CONTROL=0x2, STYLE_CONTROL=0x3, LTYPE_CONTROL=0x5, VIEW_CONTROL=0x6,
    UCS_CONTROL=0x7, VPORT_CONTROL=0x8, APPID_CONTROL=0x9, DIMSTYLE_CONTROL=0xA, VX_CONTROL=0xB,
    NAMED_DICT=0xC, LAYER0=0x10, STANDARD=0x11, BYBLOCK=0x12, BYLAYER=0x13, CONTINUOUS=0x14,
    DASHED=0x15, WALLS=0x16, DOORS=0x17, MS=0x18, MS_BLOCK=0x19, MS_END=0x1A, PS=0x1B,
    PS_BLOCK=0x1C, PS_END=0x1D, DOOR=0x1E, DOOR_BLOCK=0x1F, DOOR_LINE=0x20, DOOR_END=0x21,
    DIM_BLOCK_HEADER=0x22, DIM_BLOCK=0x23, DIM_LINES=0x24, DIM_END=0x27, FIRST_ENTITY=0x30,
)


class Drawing:
    def __init__(self):
        self.objects = {}  # handle -> bytes of the object, MS size to CRC

    def add(self, handle, data_bits, handle_bits):
        """An object from its data (from the type on) and its handle references."""
        # The size in bits of the data (RL) is only known once the data is laid out: it goes in
        # at its place (rl_at) afterwards, and counts itself.
        at, bits = data_bits.rl_at, data_bits.bits
        bitsize = len(bits) + 32
        stream = Bits()
        stream.bits = bits[:at] + Bits._rl_bits(bitsize) + bits[at:] + handle_bits.bits
        body = stream.tobytes()
        head = ms(len(body))
        self.objects[handle] = head + body + struct.pack('<H', crc16(0xC0C1, head + body))


def _rl_bits(v):
    b = Bits()
    b.rl(v)
    return b.bits


Bits._rl_bits = staticmethod(_rl_bits)


def data_start(type_code, handle):
    """The type and the handle, with no extended data. In R2000 the size in bits of the data
    follows the type; in R14 it comes later (object_start, entity_start)."""
    d = Bits()
    d.bs(type_code)
    d.rl_at = len(d)
    d.h(0, handle)
    d.bs(0)  # extended data: none
    return d


def object_start(type_code, handle):
    """The data of a non-entity object up to its own fields, with no reactors."""
    d = data_start(type_code, handle)
    if VERSION == 14:
        d.rl_at = len(d)
    d.bl(0)  # reactors
    return d


def object_handles(owner):
    hb = Bits()
    hb.h(4, owner)
    hb.h(3, 0)  # extension dictionary: none
    return hb


def entity_start(type_code, handle, in_model_space, colour=256):
    """The data of an entity up to its own fields; its links to the previous and next entities
    of its block are in its handles (entity_handles)."""
    d = data_start(type_code, handle)
    d.b(0)  # no preview picture
    if VERSION == 14:
        d.rl_at = len(d)
    d.bb(2 if in_model_space else 0)  # entity mode: model space, or owner handle given
    d.bl(0)  # reactors
    if VERSION == 14:
        d.b(1)  # line type by layer
    d.b(0)  # the links to the previous and next entities are given
    d.cmc(colour)
    d.bd(1.0)  # line type scale
    if VERSION == 2000:
        d.bb(0)  # line type by layer
        d.bb(0)  # plot style by layer
    d.bs(0)  # visible
    if VERSION == 2000:
        d.rc(29)  # line weight by layer
    return d


# The entities of each block in their order: handle -> (previous, next), 0 for none.
LINKS = {}


def link(handles):
    for i, h in enumerate(handles):
        LINKS[h] = (handles[i - 1] if i else 0, handles[i + 1] if i + 1 < len(handles) else 0)


def entity_handles(handle, owner, layer):
    links = LINKS.get(handle, (0, 0))
    hb = Bits()
    if owner is not None:
        hb.h(4, owner)
    hb.h(3, 0)  # extension dictionary: none
    if VERSION == 14:
        hb.h(5, layer)
    hb.h(4, links[0])  # previous entity of the block
    hb.h(4, links[1])  # next entity
    if VERSION == 2000:
        hb.h(5, layer)
    return hb


def table_entry_start(type_code, handle, name):
    d = object_start(type_code, handle)
    d.tv(name)
    d.b(0)  # not from an external reference
    d.bs(0)
    d.b(0)
    return d


def table_entry_handles(owner):
    hb = object_handles(owner)
    hb.h(5, 0)  # external reference block: none
    return hb


def control(dwg, type_code, handle, entries, extra=()):
    d = object_start(type_code, handle)
    d.bs(len(entries))
    hb = Bits()
    hb.h(4, 0)
    hb.h(3, 0)
    for e in entries:
        hb.h(2, e)
    for e in extra:
        hb.h(3, e)
    dwg.add(handle, d, hb)


def layer(dwg, handle, name, colour, ltype, off=False):
    d = table_entry_start(0x33, handle, name)
    if VERSION == 2000:
        d.bs((2 if off else 0) | 16 | (29 << 5))
    else:
        d.b(0)  # frozen
        d.b(0 if off else 1)  # on
        d.b(0)  # frozen in new viewports
        d.b(0)  # locked
    # In R14 a layer that is off has the negative of its colour as well.
    d.cmc((-colour & 0xFFFF) if off and VERSION == 14 else colour)
    hb = table_entry_handles(H['LAYER_CONTROL'])
    if VERSION == 2000:
        hb.h(5, 0)  # plot style
    hb.h(5, ltype)
    dwg.add(handle, d, hb)


def ltype(dwg, handle, name, description, dashes=()):
    d = table_entry_start(0x39, handle, name)
    d.tv(description)
    d.bd(sum(abs(x) for x in dashes))
    d.rc(ord('A'))
    d.rc(len(dashes))
    for length in dashes:
        d.bd(length)
        d.bs(0)  # shape code
        d.rd(0.0)
        d.rd(0.0)
        d.bd(1.0)  # scale
        d.bd(0.0)  # rotation
        d.bs(0)  # shape flag
    d.bytes_(bytes(256))  # strings area
    hb = table_entry_handles(H['LTYPE_CONTROL'])
    for _ in dashes:
        hb.h(5, 0)
    dwg.add(handle, d, hb)


def style(dwg, handle, name):
    d = table_entry_start(0x35, handle, name)
    d.b(0)  # not vertical
    d.b(0)  # not a shape file
    d.bd(0.0)  # fixed height: none
    d.bd(1.0)  # width factor
    d.bd(0.0)  # oblique angle
    d.rc(0)  # generation
    d.bd(2.5)  # last height
    d.tv('txt')
    d.tv('')
    dwg.add(handle, d, table_entry_handles(H['STYLE_CONTROL']))


def block_header(dwg, handle, name, block, end, first, last, base=(0.0, 0.0, 0.0)):
    d = table_entry_start(0x31, handle, name)
    d.b(0)  # anonymous
    d.b(0)  # has attributes
    d.b(0)  # is an external reference
    d.b(0)  # overlaid
    if VERSION == 2000:
        d.b(0)  # loaded
    d.pt3(base)
    d.tv('')  # external reference path
    if VERSION == 2000:
        d.rc(0)  # inserts: none listed
        d.tv('')  # description
        d.bl(0)  # preview picture: none
    hb = table_entry_handles(H['BLOCK_CONTROL'])
    hb.h(3, block)
    hb.h(4, first)
    hb.h(4, last)
    hb.h(3, end)
    if VERSION == 2000:
        hb.h(5, 0)  # layout
    dwg.add(handle, d, hb)


def block_entities(dwg, header, block, end, name):
    d = entity_start(0x04, block, False)
    d.tv(name)
    dwg.add(block, d, entity_handles(block, header, H['LAYER0']))
    d = entity_start(0x05, end, False)
    dwg.add(end, d, entity_handles(end, header, H['LAYER0']))


def line(dwg, handle, owner, lay, a, b, colour=256):
    d = entity_start(0x13, handle, owner is None, colour)
    if VERSION == 2000:
        d.b(1)  # z is zero
        d.rd(a[0])
        d.dd(b[0], a[0])
        d.rd(a[1])
        d.dd(b[1], a[1])
    else:
        d.pt3(a + (0.0,))
        d.pt3(b + (0.0,))
    d.bt()
    d.be()
    dwg.add(handle, d, entity_handles(handle, owner, lay))


def circle(dwg, handle, lay, centre, radius, colour=256):
    d = entity_start(0x12, handle, True, colour)
    d.pt3(centre + (0.0,))
    d.bd(radius)
    d.bt()
    d.be()
    dwg.add(handle, d, entity_handles(handle, None, lay))


def arc(dwg, handle, lay, centre, radius, start, end):
    d = entity_start(0x11, handle, True)
    d.pt3(centre + (0.0,))
    d.bd(radius)
    d.bt()
    d.be()
    d.bd(start)
    d.bd(end)
    dwg.add(handle, d, entity_handles(handle, None, lay))


def lwpolyline(dwg, handle, lay, points, bulges, closed):
    d = entity_start(0x4D, handle, True)
    flag = (512 if closed else 0) | (16 if any(bulges) else 0)
    d.bs(flag)
    d.bl(len(points))
    if flag & 16:
        d.bl(len(bulges))
    d.pt2raw(points[0])
    for prev, p in zip(points, points[1:]):
        if VERSION == 2000:
            d.dd(p[0], prev[0])
            d.dd(p[1], prev[1])
        else:
            d.pt2raw(p)
    if flag & 16:
        for bulge in bulges:
            d.bd(bulge)
    dwg.add(handle, d, entity_handles(handle, None, lay))


def text(dwg, handle, lay, point, height, value, rotation):
    d = entity_start(0x01, handle, True)
    if VERSION == 2000:
        d.rc(0xFF & ~0x08)  # only the rotation of the optional fields
        d.pt2raw(point)
        d.be()
        d.bt()
        d.rd(rotation)
        d.rd(height)
        d.tv(value)
    else:
        d.bd(0.0)  # elevation
        d.pt2raw(point)
        d.pt2raw((0.0, 0.0))  # alignment point
        d.pt3((0.0, 0.0, 1.0))
        d.bd(0.0)  # thickness
        d.bd(0.0)  # oblique angle
        d.bd(rotation)
        d.bd(height)
        d.bd(1.0)  # width factor
        d.tv(value)
        for _ in range(3):  # generation, horizontal and vertical alignment
            d.bs(0)
    hb = entity_handles(handle, None, lay)
    hb.h(5, H['STANDARD'])
    dwg.add(handle, d, hb)


def insert(dwg, handle, lay, block, point, scale, rotation):
    d = entity_start(0x07, handle, True)
    d.pt3(point + (0.0,))
    if VERSION == 2000:
        d.bb(2)  # one scale for x, y and z
        d.rd(scale)
    else:
        d.pt3((scale, scale, scale))
    d.bd(rotation)
    d.pt3((0.0, 0.0, 1.0))
    d.b(0)  # no attributes
    hb = entity_handles(handle, None, lay)
    hb.h(5, block)
    dwg.add(handle, d, hb)


def solid_hatch(dwg, handle, lay, square, notch):
    """A solid fill of two boundary paths: a polyline path (a square) and a path of edges (a line
    and a half circle closing it)."""
    d = entity_start(0x4E, handle, True)
    d.bd(0.0)  # elevation
    d.pt3((0.0, 0.0, 1.0))
    d.tv('SOLID')
    d.b(1)  # solid fill
    d.b(0)  # not associative
    d.bl(2)
    d.bl(2 | 1)  # a polyline, external
    d.b(0)  # no bulges
    d.b(1)  # closed
    d.bl(len(square))
    for p in square:
        d.pt2raw(p)
    d.bl(0)  # boundary objects
    (x0, y0), (x1, y1) = notch
    d.bl(0)  # edges
    d.bl(2)
    d.rc(1)  # a line
    d.pt2raw((x0, y0))
    d.pt2raw((x1, y1))
    d.rc(2)  # a circular arc from the line's end back to its start
    d.pt2raw(((x0 + x1) / 2, (y0 + y1) / 2))
    d.bd(abs(x1 - x0) / 2)
    d.bd(0.0)
    d.bd(3.141592653589793)
    d.b(1)  # counter-clockwise
    d.bl(0)  # boundary objects
    d.bs(0)  # style: normal
    d.bs(1)  # pattern type: predefined
    d.bl(0)  # seed points
    dwg.add(handle, d, entity_handles(handle, None, lay))


def linear_dimension(dwg, handle, lay, block, origins, line_y, text_point, measurement):
    """A horizontal linear dimension of two origins, its dimension line at line_y, drawn by its
    picture block."""
    d = entity_start(0x15, handle, True)
    d.pt3((0.0, 0.0, 1.0))  # extrusion
    d.pt2raw(text_point)
    d.bd(0.0)  # elevation
    d.rc(0)  # flags: the text at its default place
    d.tv('')  # the measurement as text
    d.bd(0.0)  # text rotation
    d.bd(0.0)  # horizontal direction
    d.pt3((1.0, 1.0, 1.0))  # scale of the picture block
    d.bd(0.0)  # its rotation
    if VERSION == 2000:
        d.bs(5)  # attachment: middle centre
        d.bs(1)  # line spacing: at least
        d.bd(1.0)
        d.bd(measurement)
    d.pt2raw((0.0, 0.0))  # the picture block's insertion point
    d.pt3(origins[0] + (0.0,))
    d.pt3(origins[1] + (0.0,))
    d.pt3((origins[1][0], line_y, 0.0))  # definition point, on the dimension line
    d.bd(0.0)  # oblique angle
    d.bd(0.0)  # rotation: horizontal
    hb = entity_handles(handle, None, lay)
    hb.h(5, 0)  # dimension style: the drawing's
    hb.h(5, block)
    dwg.add(handle, d, hb)


def flags(d, values):
    """Bits given as (value, versions) or plain values; a value with versions is written only
    in those."""
    for v in values:
        if isinstance(v, tuple):
            if VERSION in v[1]:
                d.b(v[0])
        else:
            d.b(v)


R14 = (14,)


def header_variables(next_handle):
    d = Bits()
    d.bd(412148564080.0)
    d.bd(1.0)
    d.bd(1.0)
    d.bd(1.0)
    for _ in range(4):
        d.tv('')
    d.bl(24)
    d.bl(0)
    if VERSION == 14:
        d.bs(0)
    d.h(5, 0)  # current viewport entity header
    # DIMASO DIMSHO (DIMSAV) PLINEGEN ORTHOMODE REGENMODE FILLMODE QTEXTMODE PSLTSCALE LIMCHECK
    # (BLIPMODE) USRTIMER SKPOLY ANGDIR SPLFRAME (ATTREQ ATTDIA) MIRRTEXT WORLDVIEW (WIREFRAME)
    # TILEMODE PLIMCHECK VISRETAIN (DELOBJ) DISPSILH PELLIPSE; in brackets those of R14 only
    flags(d, (1, 1, (0, R14), 0, 0, 1, 1, 0, 1, 0, (0, R14), 1, 0, 0, 0, (1, R14), (0, R14), 0, 1,
              (0, R14), 1, 0, 0, (1, R14), 0, 0))
    d.bs(1)  # PROXYGRAPHICS
    if VERSION == 14:
        d.bs(2)  # DRAGMODE
    for v in (3020, 2, 4, 0, 0):  # TREEDEPTH LUNITS LUPREC AUNITS AUPREC
        d.bs(v)
    if VERSION == 14:
        d.bs(0)  # OSMODE
    d.bs(1)  # ATTMODE
    if VERSION == 14:
        d.bs(1)  # COORDS
    d.bs(0)  # PDMODE
    if VERSION == 14:
        d.bs(1)  # PICKSTYLE
    # USERI1-5 SPLINESEGS SURFU SURFV SURFTYPE SURFTAB1 SURFTAB2 SPLINETYPE SHADEDGE SHADEDIF
    # UNITMODE MAXACTVP ISOLINES CMLJUST TEXTQLTY
    for v in (0, 0, 0, 0, 0, 8, 6, 6, 6, 6, 6, 6, 3, 70, 0, 64, 4, 0, 50):
        d.bs(v)
    # LTSCALE TEXTSIZE TRACEWID SKETCHINC FILLETRAD THICKNESS ANGBASE PDSIZE PLINEWID USERR1-5
    # CHAMFERA-D FACETRES CMLSCALE CELTSCALE
    for v in (1.0, 2.5, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 1.0, 1.0):
        d.bd(v)
    d.tv('')  # MENUNAME
    for v in (2451545, 0, 2451545, 0, 0, 0, 0, 0):  # TDCREATE TDUPDATE TDINDWG TDUSRTIMER
        d.bl(v)
    d.cmc(256)  # CECOLOR
    d.h(0, next_handle)  # HANDSEED
    d.h(5, H['LAYER0'])  # CLAYER
    d.h(5, H['STANDARD'])  # TEXTSTYLE
    d.h(5, H['BYLAYER'])  # CELTYPE
    d.h(5, 0)  # DIMSTYLE
    d.h(5, 0)  # CMLSTYLE
    if VERSION == 2000:
        d.bd(0.0)  # PSVPSCALE
    for space in ('paper', 'model'):
        d.pt3((0.0, 0.0, 0.0))  # INSBASE
        d.pt3((0.0, 0.0, 0.0) if space == 'model' else (1e20, 1e20, 1e20))  # EXTMIN
        d.pt3((300.0, 100.0, 0.0) if space == 'model' else (-1e20, -1e20, -1e20))  # EXTMAX
        d.pt2raw((0.0, 0.0))  # LIMMIN
        d.pt2raw((420.0, 297.0))  # LIMMAX
        d.bd(0.0)  # ELEVATION
        d.pt3((0.0, 0.0, 0.0))  # UCSORG
        d.pt3((1.0, 0.0, 0.0))  # UCSXDIR
        d.pt3((0.0, 1.0, 0.0))  # UCSYDIR
        d.h(5, 0)  # UCSNAME
        if VERSION == 2000:
            d.h(5, 0)  # UCSORTHOREF
            d.bs(0)  # UCSORTHOVIEW
            d.h(5, 0)  # UCSBASE
            for _ in range(6):  # UCSORGTOP BOTTOM LEFT RIGHT FRONT BACK
                d.pt3((0.0, 0.0, 0.0))
    if VERSION == 2000:
        dimension_variables_2000(d)
    else:
        dimension_variables_14(d)
    for name in ('BLOCK_CONTROL', 'LAYER_CONTROL', 'STYLE_CONTROL', 'LTYPE_CONTROL', 'VIEW_CONTROL',
                 'UCS_CONTROL', 'VPORT_CONTROL', 'APPID_CONTROL', 'DIMSTYLE_CONTROL', 'VX_CONTROL'):
        d.h(3, H[name])
    d.h(5, 0)  # ACAD_GROUP dictionary
    d.h(5, 0)  # ACAD_MLINESTYLE dictionary
    d.h(3, H['NAMED_DICT'])
    if VERSION == 2000:
        d.bs(1)  # TSTACKALIGN
        d.bs(70)  # TSTACKSIZE
        d.tv('')  # HYPERLINKBASE
        d.tv('')  # STYLESHEET
        d.h(5, 0)  # layouts dictionary
        d.h(5, 0)  # plot settings dictionary
        d.h(5, 0)  # plot styles dictionary
        d.bl(0x1F)  # CELWEIGHT by layer, and the other flags
        d.bs(4)  # INSUNITS: millimetres
        d.bs(0)  # CEPSNTYPE
        d.tv('')  # FINGERPRINTGUID
        d.tv('')  # VERSIONGUID
    d.h(5, H['PS'])
    d.h(5, H['MS'])
    d.h(5, H['BYLAYER'])
    d.h(5, H['BYBLOCK'])
    d.h(5, H['CONTINUOUS'])
    for v in (4, 5, 5):
        d.bs(v)
    return d.tobytes()


def dimension_variables_2000(d):
    d.tv('')  # DIMPOST
    d.tv('')  # DIMAPOST
    for v in (1.0, 0.18, 0.0625, 0.38, 0.18, 0.0, 0.0, 0.0, 0.0):  # DIMSCALE ... DIMTM
        d.bd(v)
    for v in (0, 0, 1, 1, 0, 0):  # DIMTOL DIMLIM DIMTIH DIMTOH DIMSE1 DIMSE2
        d.b(v)
    for v in (0, 0, 0):  # DIMTAD DIMZIN DIMAZIN
        d.bs(v)
    for v in (0.18, 0.09, 0.0, 25.4, 1.0, 0.0, 1.0, 0.09, 0.0):  # DIMTXT ... DIMALTRND
        d.bd(v)
    d.b(0)  # DIMALT
    d.bs(2)  # DIMALTD
    for v in (0, 0, 0, 0):  # DIMTOFL DIMSAH DIMTIX DIMSOXD
        d.b(v)
    for _ in range(3):  # DIMCLRD DIMCLRE DIMCLRT
        d.cmc(0)
    # DIMADEC DIMDEC DIMTDEC DIMALTU DIMALTTD DIMAUNIT DIMFRAC DIMLUNIT DIMDSEP DIMTMOVE DIMJUST
    for v in (0, 4, 4, 2, 2, 0, 0, 2, 46, 0, 0):
        d.bs(v)
    d.b(0)  # DIMSD1
    d.b(0)  # DIMSD2
    for v in (1, 0, 0, 0):  # DIMTOLJ DIMTZIN DIMALTZ DIMALTTZ
        d.bs(v)
    d.b(0)  # DIMUPT
    d.bs(3)  # DIMATFIT
    for _ in range(5):  # DIMTXSTY DIMLDRBLK DIMBLK DIMBLK1 DIMBLK2
        d.h(5, 0)
    d.bs(0xFFFE)  # DIMLWD: by block
    d.bs(0xFFFE)  # DIMLWE


def dimension_variables_14(d):
    # DIMTOL DIMLIM DIMTIH DIMTOH DIMSE1 DIMSE2 DIMALT DIMTOFL DIMSAH DIMTIX DIMSOXD
    flags(d, (0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0))
    d.rc(2)  # DIMALTD
    d.rc(0)  # DIMZIN
    d.b(0)  # DIMSD1
    d.b(0)  # DIMSD2
    d.rc(1)  # DIMTOLJ
    d.rc(0)  # DIMJUST
    d.rc(3)  # DIMFIT
    d.b(0)  # DIMUPT
    for v in (0, 0, 0, 0):  # DIMTZIN DIMALTZ DIMALTTZ DIMTAD
        d.rc(v)
    for v in (2, 0, 4, 4, 2, 2):  # DIMUNIT DIMAUNIT DIMDEC DIMTDEC DIMALTU DIMALTTD
        d.bs(v)
    d.h(5, 0)  # DIMTXSTY
    for v in (1.0, 0.18, 0.0625, 0.38, 0.18, 0.0, 0.0, 0.0, 0.0):  # DIMSCALE ... DIMTM
        d.bd(v)
    for v in (0.18, 0.09, 0.0, 25.4, 1.0, 0.0, 1.0, 0.09):  # DIMTXT ... DIMGAP
        d.bd(v)
    for _ in range(5):  # DIMPOST DIMAPOST DIMBLK DIMBLK1 DIMBLK2
        d.tv('')
    for _ in range(3):  # DIMCLRD DIMCLRE DIMCLRT
        d.cmc(0)


SENTINEL_HEADER = bytes.fromhex('CF7B1F23FDDE38A95F7C68B84E6D335F')
SENTINEL_HEADER_END = bytes.fromhex('3084E0DC0221C756A0839747B192CCA0')
SENTINEL_CLASSES = bytes.fromhex('8DA1C4B8C4A9F8C5C0DCF45FE7CFB68A')
SENTINEL_CLASSES_END = bytes.fromhex('725E3B473B56073A3F230BA0183049 75'.replace(' ', ''))
SENTINEL_FILE_HEADER = bytes.fromhex('95A04E2899821AE55E41E05F9D3A4D00')


def section(start, end, data):
    size = struct.pack('<I', len(data))
    return start + size + data + struct.pack('<H', crc16(0xC0C1, size + data)) + end


def ray(dwg, handle, lay, type_code, point, vector):
    """A RAY (type 0x28) or an XLINE (0x29): its point and its direction."""
    d = entity_start(type_code, handle, True)
    d.pt3(point)
    d.pt3(vector)
    dwg.add(handle, d, entity_handles(handle, None, lay))


def trace(dwg, handle, lay, corners):
    """A TRACE (type 0x20): its thickness, elevation, four corners and extrusion."""
    d = entity_start(0x20, handle, True)
    d.bt()
    d.bd(0.0)
    for corner in corners:
        d.pt2raw(corner)
    d.be()
    dwg.add(handle, d, entity_handles(handle, None, lay))


def plan(lines=0, dimension=False, left_out=False):
    dwg = Drawing()
    extra = 4 if left_out else 0
    model = [H['FIRST_ENTITY'] + i for i in range(7 + (1 if dimension else 0) + lines + extra)]
    link(model)
    link([H['DOOR_LINE']])
    dim_lines = [H['DIM_LINES'] + i for i in range(3)]
    link(dim_lines)
    blocks = [H['DOOR']] + ([H['DIM_BLOCK_HEADER']] if dimension else [])
    control(dwg, 0x30, H['BLOCK_CONTROL'], blocks, [H['MS'], H['PS']])
    control(dwg, 0x32, H['LAYER_CONTROL'], [H['LAYER0'], H['WALLS'], H['DOORS']])
    control(dwg, 0x34, H['STYLE_CONTROL'], [H['STANDARD']])
    control(dwg, 0x38, H['LTYPE_CONTROL'], [H['CONTINUOUS'], H['DASHED']], [H['BYLAYER'], H['BYBLOCK']])
    for name, code in (('VIEW_CONTROL', 0x3C), ('UCS_CONTROL', 0x3E), ('VPORT_CONTROL', 0x40),
                       ('APPID_CONTROL', 0x42), ('DIMSTYLE_CONTROL', 0x44), ('VX_CONTROL', 0x46)):
        control(dwg, code, H[name], [])
    d = object_start(0x2A, H['NAMED_DICT'])
    d.bl(0)  # entries
    if VERSION == 2000:
        d.bs(0)  # cloning
    d.rc(0)  # hard owner (in R14 a field of unknown use)
    dwg.add(H['NAMED_DICT'], d, object_handles(0))

    layer(dwg, H['LAYER0'], '0', 7, H['CONTINUOUS'])
    layer(dwg, H['WALLS'], 'WALLS', 1, H['DASHED'])
    layer(dwg, H['DOORS'], 'DOORS', 3, H['CONTINUOUS'], off=True)
    style(dwg, H['STANDARD'], 'STANDARD')
    ltype(dwg, H['BYBLOCK'], 'ByBlock', '')
    ltype(dwg, H['BYLAYER'], 'ByLayer', '')
    ltype(dwg, H['CONTINUOUS'], 'Continuous', 'Solid line')
    ltype(dwg, H['DASHED'], 'DASHED', 'Dashed __ __ __', (12.7, -6.35))

    block_header(dwg, H['MS'], '*Model_Space', H['MS_BLOCK'], H['MS_END'], model[0], model[-1])
    block_entities(dwg, H['MS'], H['MS_BLOCK'], H['MS_END'], '*Model_Space')
    block_header(dwg, H['PS'], '*Paper_Space', H['PS_BLOCK'], H['PS_END'], 0, 0)
    block_entities(dwg, H['PS'], H['PS_BLOCK'], H['PS_END'], '*Paper_Space')
    block_header(dwg, H['DOOR'], 'DOOR', H['DOOR_BLOCK'], H['DOOR_END'], H['DOOR_LINE'], H['DOOR_LINE'],
                 (0.0, 0.0, 0.0))
    block_entities(dwg, H['DOOR'], H['DOOR_BLOCK'], H['DOOR_END'], 'DOOR')
    line(dwg, H['DOOR_LINE'], H['DOOR'], H['LAYER0'], (0.0, 0.0), (0.0, 20.0))

    line(dwg, model[0], None, H['WALLS'], (100.0, 50.0), (300.0, -20.0))
    circle(dwg, model[1], H['WALLS'], (50.0, 50.0), 25.0, colour=5)
    arc(dwg, model[2], H['LAYER0'], (200.0, 50.0), 30.0, 0.0, 1.5707963267948966)
    lwpolyline(dwg, model[3], H['LAYER0'], [(0.0, 0.0), (40.0, 0.0), (40.0, 30.0), (0.0, 30.0)],
               [0.0, 0.5, 0.0, 0.0], True)
    text(dwg, model[4], H['LAYER0'], (10.0, 80.0), 5.0, 'Plan 1', 0.0)
    insert(dwg, model[5], H['DOORS'], H['DOOR'], (120.0, 40.0), 2.0, 0.0)
    solid_hatch(dwg, model[6], H['WALLS'], [(200.0, 0.0), (220.0, 0.0), (220.0, 20.0), (200.0, 20.0)],
                ((230.0, 0.0), (250.0, 0.0)))
    if dimension:
        # The picture of the dimension of the square's bottom side, 10 below it: its dimension
        # line and its two extension lines.
        block_header(dwg, H['DIM_BLOCK_HEADER'], '*D1', H['DIM_BLOCK'], H['DIM_END'], dim_lines[0],
                     dim_lines[-1])
        block_entities(dwg, H['DIM_BLOCK_HEADER'], H['DIM_BLOCK'], H['DIM_END'], '*D1')
        for handle, (a, b) in zip(dim_lines, (((0.0, -10.0), (40.0, -10.0)), ((0.0, -2.0), (0.0, -12.0)),
                                              ((40.0, -2.0), (40.0, -12.0)))):
            line(dwg, handle, H['DIM_BLOCK_HEADER'], H['LAYER0'], a, b)
        linear_dimension(dwg, model[7], H['LAYER0'], H['DIM_BLOCK_HEADER'], ((0.0, 0.0), (40.0, 0.0)), -10.0,
                         (20.0, -8.0), 40.0)
    for i, handle in enumerate(model[(8 if dimension else 7):len(model) - extra]):
        line(dwg, handle, None, H['WALLS'], (float(i % 1000), float(i // 1000)),
             (float(i % 1000) + 0.5, float(i // 1000) + 0.5))
    if left_out:
        first, second, third, fourth = model[-4:]
        ray(dwg, first, H['WALLS'], 0x28, (0.0, 0.0, 0.0), (1.0, 0.0, 0.0))
        ray(dwg, second, H['WALLS'], 0x28, (10.0, 10.0, 0.0), (0.0, 1.0, 0.0))
        ray(dwg, third, H['LAYER0'], 0x29, (5.0, 5.0, 0.0), (0.6, 0.8, 0.0))
        trace(dwg, fourth, H['WALLS'], ((0.0, 0.0), (10.0, 0.0), (0.0, 2.0), (10.0, 2.0)))
    return dwg, model[-1] + 1


def write_dwg(dwg, next_handle):
    header = section(SENTINEL_HEADER, SENTINEL_HEADER_END, header_variables(next_handle))
    classes = section(SENTINEL_CLASSES, SENTINEL_CLASSES_END, b'')
    locator_size = 0x19 + 3 * 9 + 2 + 16
    at = locator_size
    header_at = at
    at += len(header)
    classes_at = at
    at += len(classes)
    objects = b''
    where = {}
    for handle in sorted(dwg.objects):
        where[handle] = at + len(objects)
        objects += dwg.objects[handle]
    at += len(objects)

    # The object map: pairs of handle and location, each as the difference from the previous one
    # of its section; a section holds at most 2032 bytes, and an empty one ends the map.
    chunks = [b'']
    last_handle = last_at = 0
    for handle in sorted(where):
        pair = umc(handle - last_handle) + smc(where[handle] - last_at)
        if len(chunks[-1]) + len(pair) > 2030:
            chunks.append(b'')
            pair = umc(handle) + smc(where[handle])
        chunks[-1] += pair
        last_handle, last_at = handle, where[handle]
    mapped = b''
    for chunk in chunks + [b'']:
        size = struct.pack('>H', len(chunk) + 2)
        mapped += size + chunk + struct.pack('>H', crc16(0xC0C1, size + chunk))
    map_at = at

    head = bytearray((b'AC1015' if VERSION == 2000 else b'AC1014') + bytes([0, 0, 0, 0, 0, 15, 1]))
    head += struct.pack('<I', 0)  # no preview picture
    head += bytes([0x1F, 0x8])  # the program version that wrote it, and its maintenance version
    head += struct.pack('<H', 30)  # code page: ANSI 1252
    head += struct.pack('<I', 3)
    for number, address, size in ((0, header_at, len(header)), (1, classes_at, len(classes)),
                                  (2, map_at, len(mapped))):
        head += bytes([number]) + struct.pack('<II', address, size)
    head += struct.pack('<H', crc16(0, bytes(head)) ^ 0xA598)
    head += SENTINEL_FILE_HEADER
    assert len(head) == locator_size
    return bytes(head) + header + classes + objects + mapped


def main():
    if len(sys.argv) == 4 and sys.argv[1] == '--lines':
        dwg, next_handle = plan(int(sys.argv[2]))
        with open(sys.argv[3], 'wb') as f:
            f.write(write_dwg(dwg, next_handle))
        return
    global VERSION
    for VERSION, name in ((14, 'plan_r14.dwg'), (2000, 'plan.dwg')):
        LINKS.clear()
        dwg, next_handle = plan()
        data = write_dwg(dwg, next_handle)
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)
    with open(os.path.join(HERE, 'damaged.dwg'), 'wb') as f:
        f.write(data[:600])
    LINKS.clear()
    with open(os.path.join(HERE, 'dimension.dwg'), 'wb') as f:
        f.write(write_dwg(*plan(dimension=True)))
    LINKS.clear()
    with open(os.path.join(HERE, 'left_out.dwg'), 'wb') as f:
        f.write(write_dwg(*plan(left_out=True)))


if __name__ == '__main__':
    main()
