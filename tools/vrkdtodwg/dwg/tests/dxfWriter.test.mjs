// The DXF text written for drawings in the DWG reading package's object model.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { nearestIndex, num, writeDxf } from '../dxfWriter.mjs';

// The group pairs of a DXF text, as [code, value].
function pairs(dxf) {
  const lines = dxf.split('\r\n');
  assert.equal(lines.pop(), '', 'every line ends with CR LF');
  const result = [];
  for (let i = 0; i + 1 < lines.length; i += 2) result.push([Number(lines[i]), lines[i + 1]]);
  return result;
}

// The entities of a section (or a block) as objects: kind, then every code with its values.
function entitiesOf(dxf, section) {
  const all = pairs(dxf);
  let i = all.findIndex(([c, v], k) => c === 2 && v === section && all[k - 1][1] === 'SECTION');
  assert.ok(i >= 0, section);
  const found = [];
  for (++i; all[i][1] !== 'ENDSEC'; ++i) {
    const [code, value] = all[i];
    if (code === 0) found.push({ kind: value });
    else {
      const e = found[found.length - 1];
      if (e) (e[code] ??= []).push(value);
    }
  }
  return found;
}

const base = { layer: 'WALLS', colorIndex: 256, lineType: 'ByLayer', isVisible: true };
function drawing(modelEntities, extra = {}) {
  return {
    header: {
      EXTMIN: { x: 0, y: -5, z: 0 }, EXTMAX: { x: 300, y: 75, z: 0 }, LIMMAX: { x: 420, y: 297 },
      LIMMIN: { x: 1e20, y: 1e20 }, UCSXDIR: { x: 0, y: 1, z: 0 },
    },
    tables: {
      LAYER: {
        entries: [
          { name: '0', colorIndex: 7, lineType: 'Continuous', frozen: false, off: false },
          { name: 'WALLS', colorIndex: 1, lineType: 'DASHED', frozen: false, off: false },
          { name: 'HIDDEN', colorIndex: 3, lineType: 'Continuous', frozen: true, off: true },
          { name: 'RGB', colorIndex: 257, color: 0x00ff00, lineType: 'Continuous', frozen: false, off: false },
        ],
      },
      LTYPE: {
        entries: [
          { name: 'ByLayer', pattern: [] },
          { name: 'DASHED', description: 'Dashed __ __', pattern: [{ elementLength: 0.5 }, { elementLength: -0.25 }] },
        ],
      },
      BLOCK_RECORD: {
        entries: [
          { name: '*Model_Space', basePoint: { x: 0, y: 0, z: 0 }, entities: modelEntities },
          { name: '*Paper_Space', basePoint: { x: 0, y: 0, z: 0 }, entities: extra.paper ?? [] },
          ...(extra.blocks ?? []),
        ],
      },
    },
    entities: [],
  };
}

test('the tables: layers with colour, visibility, freezing and line type; line types with dashes', () => {
  const { dxf } = writeDxf(drawing([]));
  const all = pairs(dxf);
  assert.deepEqual(all[0], [999, 'Vorkanda, read from a DWG drawing']);
  const at = all.findIndex(([c, v]) => c === 9 && v === '$EXTMIN');
  assert.deepEqual(all.slice(at, at + 4), [[9, '$EXTMIN'], [10, '0'], [20, '-5'], [30, '0']]);
  const limits = all.findIndex(([c, v]) => c === 9 && v === '$LIMMAX');
  assert.deepEqual(all.slice(limits, limits + 4), [[9, '$LIMMAX'], [10, '420'], [20, '297'], [9, '$UCSXDIR']]);
  assert.ok(!all.some(([c, v]) => c === 9 && v === '$LIMMIN'), 'no limits of 1e20');
  const layers = entitiesOf(dxf, 'TABLES').filter((e) => e.kind === 'LAYER' && e[2]);
  assert.deepEqual(
    layers.map((l) => [l[2][0], l[70][0], l[62][0], l[6][0]]),
    [['0', '0', '7', 'Continuous'], ['WALLS', '0', '1', 'DASHED'], ['HIDDEN', '1', '-3', 'Continuous'], ['RGB', '0', '3', 'Continuous']]
  );
  const ltypes = entitiesOf(dxf, 'TABLES').filter((e) => e.kind === 'LTYPE' && e[2]);
  assert.deepEqual(ltypes.map((l) => l[2][0]), ['DASHED'], 'ByLayer is no line type of its own');
  assert.deepEqual(ltypes[0][49], ['0.5', '-0.25']);
  assert.deepEqual(ltypes[0][40], ['0.75']);
  assert.deepEqual(all[all.length - 1], [0, 'EOF']);
});

test('lines, circles, arcs, points, solids and ellipses, with angles in degrees and colours', () => {
  const model = [
    { ...base, type: 'LINE', handle: '2A', startPoint: { x: 100, y: 50, z: 0 }, endPoint: { x: 300, y: -20, z: 0 } },
    { ...base, type: 'CIRCLE', colorIndex: 5, center: { x: 1, y: 2, z: 0 }, radius: 3 },
    { ...base, type: 'ARC', colorIndex: 0, center: { x: 0, y: 0, z: 0 }, radius: 10, startAngle: 0, endAngle: Math.PI / 2 },
    { ...base, type: 'POINT', color: 0xff0000, position: { x: 4, y: 5, z: 0 } },
    { ...base, type: 'SOLID', corner1: { x: 0, y: 0 }, corner2: { x: 1, y: 0 }, corner3: { x: 0, y: 1 } },
    { ...base, type: 'ELLIPSE', center: { x: 0, y: 0, z: 0 }, majorAxisEndPoint: { x: 20, y: 0, z: 0 }, axisRatio: 0.5, startAngle: 0, endAngle: Math.PI },
  ];
  const e = entitiesOf(writeDxf(drawing(model)).dxf, 'ENTITIES');
  assert.deepEqual(e.map((x) => x.kind), ['LINE', 'CIRCLE', 'ARC', 'POINT', 'SOLID', 'ELLIPSE']);
  assert.deepEqual([e[0][10], e[0][20], e[0][11], e[0][21], e[0][8]], [['100'], ['50'], ['300'], ['-20'], ['WALLS']]);
  assert.deepEqual(e[0][5], ['2A'], 'the handle');
  assert.equal(e[1][5], undefined, 'no handle of its own');
  assert.equal(e[0][62], undefined, 'by layer');
  assert.equal(e[0][6], undefined, 'by layer');
  assert.deepEqual([e[1][40], e[1][62]], [['3'], ['5']]);
  assert.deepEqual([e[2][50], e[2][51], e[2][62]], [['0'], ['90'], ['0']]);
  assert.deepEqual(e[3][62], ['1'], 'an RGB colour takes the nearest index');
  assert.deepEqual([e[4][13], e[4][23]], [['0'], ['1']], 'a three-corner solid repeats its third corner');
  assert.deepEqual([e[5][11], e[5][40], e[5][42]], [['20'], ['0.5'], [String(Math.PI)]]);
});

test('polylines become POLYLINE, VERTEX and SEQEND with bulges, widths and the closed flag', () => {
  const model = [
    {
      ...base, type: 'LWPOLYLINE', handle: '31', flag: 512 | 4, constantWidth: 2, elevation: 0,
      vertices: [{ x: 0, y: 0, bulge: 1 }, { x: 10, y: 0, bulge: 0 }, { x: 10, y: 10, bulge: 0 }],
    },
    {
      ...base, type: 'POLYLINE3D', flag: 0,
      vertices: [{ ...base, x: 0, y: 0, z: 1, flag: 0 }, { ...base, x: 5, y: 5, z: 2, flag: 0 }],
    },
  ];
  const e = entitiesOf(writeDxf(drawing(model)).dxf, 'ENTITIES');
  assert.deepEqual(e.map((x) => x.kind), ['POLYLINE', 'VERTEX', 'VERTEX', 'VERTEX', 'SEQEND', 'POLYLINE', 'VERTEX', 'VERTEX', 'SEQEND']);
  assert.deepEqual([e[0][66], e[0][70], e[0][40], e[0][41]], [['1'], ['1'], ['2'], ['2']]);
  assert.deepEqual([e[0][5], e[1][5], e[4][5]], [['31'], undefined, undefined], 'handles stay unique');
  assert.deepEqual([e[1][42], e[2][42], e[2][10]], [['1'], undefined, ['10']]);
  assert.deepEqual([e[5][70], e[6][70], e[7][30]], [['8'], ['32'], ['2']]);
});

test('texts: alignment, rotation, line breaks; long multi-line texts in pieces', () => {
  const long = 'x'.repeat(600);
  const model = [
    {
      ...base, type: 'TEXT', text: 'two\nlines', startPoint: { x: 1, y: 2 }, endPoint: { x: 5, y: 2 },
      textHeight: 2.5, rotation: Math.PI / 2, xScale: 1, obliqueAngle: 0, styleName: 'STANDARD', halign: 1, valign: 0,
    },
    { ...base, type: 'MTEXT', text: `a\nb${long}`, insertionPoint: { x: 0, y: 0, z: 0 }, textHeight: 3, rectWidth: 40, attachmentPoint: 5, direction: { x: 0, y: 1, z: 0 } },
  ];
  const e = entitiesOf(writeDxf(drawing(model)).dxf, 'ENTITIES');
  assert.deepEqual([e[0][1], e[0][50], e[0][72], e[0][73], e[0][11]], [['two lines'], ['90'], ['1'], undefined, ['5']]);
  assert.deepEqual([e[1][71], e[1][41], e[1][50]], [['5'], ['40'], ['90']]);
  assert.equal(e[1][3].join('') + e[1][1][0], `a\\Pb${long}`);
  assert.ok([...e[1][3], ...e[1][1]].every((piece) => piece.length <= 250));
});

test('blocks and their inserts with attributes; paper space marked; kinds without a reader counted where they lie', () => {
  const door = {
    name: 'DOOR', flags: 2 | 4, basePoint: { x: 1, y: 1, z: 0 },
    entities: [
      { ...base, layer: '0', type: 'LINE', startPoint: { x: 0, y: 0, z: 0 }, endPoint: { x: 1, y: 0, z: 0 } },
      { ...base, type: 'WIPEOUT' },
    ],
  };
  const model = [
    {
      ...base, type: 'INSERT', name: 'DOOR', insertionPoint: { x: 10, y: 20, z: 0 }, xScale: 2, yScale: 2, zScale: 1, rotation: Math.PI,
      columnCount: 1, rowCount: 1,
      attribs: [{ ...base, type: 'ATTRIB', tag: 'NO', flags: 0, text: { text: '12', startPoint: { x: 10, y: 21 }, textHeight: 1, rotation: 0 } }],
    },
    { ...base, type: '3DSOLID' },
    { ...base, type: '3DSOLID' },
    { ...base, type: 'LINE', isVisible: false, startPoint: { x: 0, y: 0, z: 0 }, endPoint: { x: 1, y: 1, z: 0 } },
  ];
  const paper = [{ ...base, type: 'CIRCLE', center: { x: 0, y: 0, z: 0 }, radius: 1 }, { ...base, type: '3DSOLID' }];
  const { dxf, skipped } = writeDxf(drawing(model, { blocks: [door], paper }));
  const blocks = entitiesOf(dxf, 'BLOCKS');
  assert.deepEqual(blocks.map((b) => b.kind), ['BLOCK', 'LINE', 'ENDBLK']);
  assert.deepEqual([blocks[0][2], blocks[0][70], blocks[0][10]], [['DOOR'], ['2'], ['1']]);
  const e = entitiesOf(dxf, 'ENTITIES');
  assert.deepEqual(e.map((x) => x.kind), ['INSERT', 'ATTRIB', 'SEQEND', 'CIRCLE']);
  assert.deepEqual([e[0][66], e[0][2], e[0][41], e[0][43], e[0][50]], [['1'], ['DOOR'], ['2'], undefined, ['180']]);
  assert.deepEqual([e[1][1], e[1][2]], [['12'], ['NO']]);
  assert.deepEqual([e[0][67], e[3][67]], [undefined, ['1']]);
  assert.deepEqual(skipped, [
    { where: 'blocks', kind: 'WIPEOUT', count: 1 },
    { where: 'model', kind: '3DSOLID', count: 2 },
    { where: 'paper', kind: '3DSOLID', count: 1 },
  ]);
});

test('dimensions name their picture block; leaders their vertices; hatches their paths and pattern', () => {
  const model = [
    {
      ...base, type: 'DIMENSION', name: '*D1', definitionPoint: { x: 0, y: 10, z: 0 }, textPoint: { x: 50, y: 12 },
      dimensionType: 32, text: '', styleName: 'STANDARD', subDefinitionPoint1: { x: 0, y: 0, z: 0 },
      subDefinitionPoint2: { x: 100, y: 0, z: 0 }, rotationAngle: 0,
    },
    { ...base, type: 'LEADER', isArrowheadEnabled: true, vertices: [{ x: 0, y: 0, z: 0 }, { x: 10, y: 5, z: 0 }] },
    {
      ...base, type: 'HATCH', patternName: 'SOLID', solidFill: 1, associativity: 0, hatchStyle: 0, patternType: 1,
      boundaryPaths: [
        { boundaryPathTypeFlag: 3, isClosed: true, vertices: [{ x: 0, y: 0, bulge: 0 }, { x: 10, y: 0, bulge: 1 }, { x: 10, y: 10, bulge: 0 }] },
        {
          boundaryPathTypeFlag: 1,
          edges: [
            { type: 1, start: { x: 0, y: 0 }, end: { x: 5, y: 0 } },
            { type: 2, center: { x: 5, y: 2 }, radius: 2, startAngle: -Math.PI / 2, endAngle: Math.PI / 2, isCCW: true },
          ],
        },
      ],
    },
    {
      ...base, type: 'HATCH', patternName: 'ANSI31', solidFill: 0, patternType: 1, patternAngle: 0, patternScale: 2,
      boundaryPaths: [],
      definitionLines: [{ angle: Math.PI / 4, base: { x: 0, y: 0 }, offset: { x: -2, y: 2 }, dashLengths: [] }],
    },
  ];
  const e = entitiesOf(writeDxf(drawing(model)).dxf, 'ENTITIES');
  assert.deepEqual(e.map((x) => x.kind), ['DIMENSION', 'LEADER', 'HATCH', 'HATCH']);
  assert.deepEqual([e[0][2], e[0][70], e[0][13], e[0][14], e[0][11], e[0][1]], [['*D1'], ['32'], ['0'], ['100'], ['50'], undefined]);
  assert.deepEqual([e[1][71], e[1][76], e[1][10], e[1][20]], [['1'], ['2'], ['0', '10'], ['0', '5']]);
  const solid = e[2];
  assert.deepEqual([solid[2], solid[70], solid[91], solid[92]], [['SOLID'], ['1'], ['2'], ['3', '1']]);
  assert.deepEqual([solid[72], solid[73], solid[93]], [['1', '1', '2'], ['1', '1'], ['3', '2']]);
  assert.deepEqual(solid[42], ['0', '1', '0']);
  assert.deepEqual([solid[40], solid[50], solid[51]], [['2'], ['-90'], ['90']]);
  assert.deepEqual([e[3][2], e[3][70], e[3][41], e[3][78], e[3][53], e[3][45], e[3][46]], [['ANSI31'], ['0'], ['2'], ['1'], ['45'], ['-2'], ['2']]);
});

test('numbers read back exactly and have no exponent; palette colours map to themselves', () => {
  for (const v of [0, -0.5, 1 / 3, 1e-7, 123456789.125, 1e15]) {
    assert.ok(!num(v).includes('e'), num(v));
    assert.equal(Number(num(v)), v);
  }
  assert.equal(num(NaN), '0');
  assert.deepEqual([0xff0000, 0xffff00, 0x0000ff, 0xffffff, 0x808080, 0xff3f00].map(nearestIndex), [1, 2, 5, 7, 8, 20]);
});
