// A drawing read from a DWG file, in the object model of the DWG reading package (its tables,
// block records and entities), written as the DXF file that Vorkanda's import reads: R12 tables
// (line types, layers) and blocks, and the entities as R12 has them, LWPOLYLINE as POLYLINE. The
// ELLIPSE, SPLINE, MTEXT, LEADER and HATCH entities, which R12 has not, keep their own form: the
// import reads them (a spline and a pattern hatch through the converter's R12 step, as in any DXF
// file); a DIMENSION names the block of its picture, which the BLOCKS section holds. Kinds the import has no
// reader for are left out and counted by kind and by where they lie (model space, paper space or
// the blocks), so that the caller can say what was not converted of the spaces it imports.
//
// Angles in the model are in radians, in DXF in degrees (the parameters of an ellipse stay in
// radians). Lines end with CR LF. Every value is written on one line: line breaks inside a text
// become a space (TEXT) or the paragraph code \P (MTEXT).

const DEG = 180 / Math.PI;

// A number as the shortest text that reads back to it, without an exponent.
export function num(value) {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '0';
  const text = String(value);
  if (!text.includes('e')) return text;
  return value.toFixed(20).replace(/\.?0+$/, '');
}

// The colour index palette of DXF, for an entity or layer that has an RGB colour only.
function indexPalette() {
  const rgb = [
    [0, 0, 0], [255, 0, 0], [255, 255, 0], [0, 255, 0], [0, 255, 255], [0, 0, 255],
    [255, 0, 255], [255, 255, 255], [128, 128, 128], [192, 192, 192],
  ];
  const levels = [255, 165, 127, 76, 38];
  for (let i = 10; i < 250; ++i) {
    const hue = (Math.floor(i / 10) - 1) * 15;
    const value = levels[Math.floor((i % 10) / 2)];
    const low = i % 2 === 0 ? 0 : value / 2;
    // A colour of this hue with the largest component `value` and the smallest `low`.
    const f = (n) => {
      const k = (n + hue / 60) % 6;
      return Math.round(value - (value - low) * Math.max(0, Math.min(k, 4 - k, 1)));
    };
    rgb.push([f(5), f(3), f(1)]);
  }
  for (const grey of [51, 80, 105, 130, 190, 255]) rgb.push([grey, grey, grey]);
  return rgb;
}
const PALETTE = indexPalette();

// The palette colour nearest to an RGB colour (0xRRGGBB), 1 to 255.
export function nearestIndex(rgb) {
  const r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  let best = 7, bestDistance = Infinity;
  for (let i = 1; i < 256; ++i) {
    const [pr, pg, pb] = PALETTE[i];
    const d = (pr - r) ** 2 + (pg - g) ** 2 + (pb - b) ** 2;
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

class Out {
  constructor() {
    this.parts = [];
  }
  pair(code, value) {
    this.parts.push(String(code), '\r\n', String(value), '\r\n');
  }
  real(code, value) {
    this.pair(code, num(value));
  }
  point(code, p, withZ = true) {
    this.real(code, p?.x ?? 0);
    this.real(code + 10, p?.y ?? 0);
    if (withZ) this.real(code + 20, p?.z ?? 0);
  }
  text() {
    return this.parts.join('');
  }
}

function oneLine(text, lineBreak) {
  return String(text ?? '').replace(/\r\n|\r|\n/g, lineBreak);
}

// The groups every entity begins with: kind, handle, layer, line type, colour, space. The
// handle comes first, where readers look for it (a vertex or the end of a sequence made here has
// none of its own).
function common(out, kind, e, paperSpace, ownHandle = true) {
  out.pair(0, kind);
  if (ownHandle && e.handle) out.pair(5, e.handle);
  out.pair(8, e.layer || '0');
  if (e.lineType && e.lineType.toUpperCase() !== 'BYLAYER') out.pair(6, e.lineType);
  const colour = entityColour(e);
  if (colour !== undefined) out.pair(62, colour);
  if (paperSpace) out.pair(67, 1);
}

// 0 by block, 1 to 255 a colour of the palette, none by layer (also for an index out of range).
function entityColour(e) {
  if (typeof e.color === 'number') return nearestIndex(e.color);
  const index = e.colorIndex;
  if (Number.isInteger(index) && index >= 0 && index <= 255) return index;
  return undefined;
}

function vertexList(out, e, paperSpace, vertices, flag, vertexFlag, widths) {
  common(out, 'POLYLINE', e, paperSpace);
  out.pair(66, 1);
  out.point(10, { x: 0, y: 0, z: e.elevation ?? 0 });
  out.pair(70, flag);
  if (widths.start) out.real(40, widths.start);
  if (widths.end) out.real(41, widths.end);
  for (const v of vertices) {
    common(out, 'VERTEX', e, paperSpace, false);
    out.point(10, { x: v.x, y: v.y, z: v.z ?? 0 });
    if (v.startWidth) out.real(40, v.startWidth);
    if (v.endWidth) out.real(41, v.endWidth);
    if (v.bulge) out.real(42, v.bulge);
    const f = (v.flag ?? 0) | vertexFlag;
    if (f) out.pair(70, f);
  }
  common(out, 'SEQEND', e, paperSpace, false);
}

function textGroups(out, t, verticalCode) {
  out.point(10, t.startPoint);
  out.real(40, t.textHeight ?? 0);
  out.pair(1, oneLine(t.text, ' '));
  if (t.rotation) out.real(50, t.rotation * DEG);
  if (t.xScale && t.xScale !== 1) out.real(41, t.xScale);
  if (t.obliqueAngle) out.real(51, t.obliqueAngle * DEG);
  if (t.styleName) out.pair(7, t.styleName);
  if (t.generationFlag) out.pair(71, t.generationFlag);
  if (t.halign) out.pair(72, t.halign);
  if (t.valign) out.pair(verticalCode, t.valign);
  if (t.halign || t.valign) out.point(11, t.endPoint);
}

const writers = {
  LINE(out, e, ps) {
    common(out, 'LINE', e, ps);
    out.point(10, e.startPoint);
    out.point(11, e.endPoint);
  },
  CIRCLE(out, e, ps) {
    common(out, 'CIRCLE', e, ps);
    out.point(10, e.center);
    out.real(40, e.radius);
  },
  ARC(out, e, ps) {
    common(out, 'ARC', e, ps);
    out.point(10, e.center);
    out.real(40, e.radius);
    out.real(50, e.startAngle * DEG);
    out.real(51, e.endAngle * DEG);
  },
  POINT(out, e, ps) {
    common(out, 'POINT', e, ps);
    out.point(10, e.position);
  },
  SOLID(out, e, ps) {
    common(out, 'SOLID', e, ps);
    out.point(10, e.corner1);
    out.point(11, e.corner2);
    out.point(12, e.corner3);
    out.point(13, e.corner4 ?? e.corner3);
  },
  ELLIPSE(out, e, ps) {
    common(out, 'ELLIPSE', e, ps);
    out.point(10, e.center);
    out.point(11, e.majorAxisEndPoint);
    out.real(40, e.axisRatio);
    out.real(41, e.startAngle ?? 0);
    out.real(42, e.endAngle ?? 2 * Math.PI);
  },
  LWPOLYLINE(out, e, ps) {
    const width = e.constantWidth ?? 0;
    // The DWG flags of a light polyline: 512 closed, 256 the line type continuous over vertices.
    const flag = (e.flag & 512 ? 1 : 0) | (e.flag & 256 ? 128 : 0);
    vertexList(out, e, ps, e.vertices ?? [], flag, 0, { start: width, end: width });
  },
  POLYLINE2D(out, e, ps) {
    vertexList(out, e, ps, e.vertices ?? [], e.flag & ~8, 0, { start: e.startWidth, end: e.endWidth });
  },
  POLYLINE3D(out, e, ps) {
    vertexList(out, e, ps, e.vertices ?? [], e.flag | 8, 32, {});
  },
  SPLINE(out, e, ps) {
    common(out, 'SPLINE', e, ps);
    const knots = e.knots ?? [], control = e.controlPoints ?? [], fit = e.fitPoints ?? [];
    out.pair(70, e.flag ?? 0);
    out.pair(71, e.degree ?? 3);
    out.pair(72, knots.length);
    out.pair(73, control.length);
    out.pair(74, fit.length);
    for (const k of knots) out.real(40, k);
    const weights = e.weights ?? [];
    if (weights.length === control.length && weights.some((w) => w !== 1))
      for (const w of weights) out.real(41, w);
    for (const p of control) out.point(10, p);
    for (const p of fit) out.point(11, p);
  },
  TEXT(out, e, ps) {
    common(out, 'TEXT', e, ps);
    textGroups(out, e, 73);
  },
  MTEXT(out, e, ps) {
    common(out, 'MTEXT', e, ps);
    out.point(10, e.insertionPoint);
    out.real(40, e.textHeight ?? 0);
    if (e.rectWidth) out.real(41, e.rectWidth);
    out.pair(71, e.attachmentPoint || 1);
    if (e.drawingDirection) out.pair(72, e.drawingDirection);
    // A value line holds 250 characters at most: the text goes in pieces, the last one in group 1.
    const text = oneLine(e.text, '\\P');
    let at = 0;
    for (; text.length - at > 250; at += 250) out.pair(3, text.slice(at, at + 250));
    out.pair(1, text.slice(at));
    if (e.styleName) out.pair(7, e.styleName);
    const d = e.direction;
    const angle = d && (d.x || d.y) ? Math.atan2(d.y, d.x) : e.rotation ?? 0;
    if (angle) out.real(50, angle * DEG);
  },
  DIMENSION(out, e, ps) {
    common(out, 'DIMENSION', e, ps);
    // The dimension's picture is the block it names; the points are for a reader that draws
    // the dimension itself.
    if (e.name) out.pair(2, e.name);
    out.point(10, e.definitionPoint);
    out.point(11, { ...e.textPoint, z: 0 });
    out.pair(70, e.dimensionType ?? 0);
    if (e.text) out.pair(1, oneLine(e.text, ' '));
    if (e.styleName) out.pair(3, e.styleName);
    if (e.subDefinitionPoint1) out.point(13, e.subDefinitionPoint1);
    if (e.subDefinitionPoint2) out.point(14, e.subDefinitionPoint2);
    if (e.centerPoint) out.point(15, e.centerPoint);
    if (e.arcPoint) out.point(16, e.arcPoint);
    if (e.leaderLength) out.real(40, e.leaderLength);
    if (e.rotationAngle) out.real(50, e.rotationAngle * DEG);
    if (e.textRotation) out.real(53, e.textRotation * DEG);
  },
  LEADER(out, e, ps) {
    common(out, 'LEADER', e, ps);
    if (e.styleName) out.pair(3, e.styleName);
    out.pair(71, e.isArrowheadEnabled ? 1 : 0);
    out.pair(72, e.isSpline ? 1 : 0);
    const vertices = e.vertices ?? [];
    out.pair(76, vertices.length);
    for (const v of vertices) out.point(10, v);
  },
  HATCH(out, e, ps) {
    common(out, 'HATCH', e, ps);
    out.point(10, { x: 0, y: 0, z: 0 });
    out.point(210, e.extrusionDirection ?? { x: 0, y: 0, z: 1 });
    out.pair(2, e.patternName || (e.solidFill ? 'SOLID' : 'USER'));
    out.pair(70, e.solidFill ? 1 : 0);
    out.pair(71, e.associativity ? 1 : 0);
    const paths = e.boundaryPaths ?? [];
    out.pair(91, paths.length);
    for (const path of paths) boundaryPath(out, path);
    out.pair(75, e.hatchStyle ?? 0);
    out.pair(76, e.patternType ?? 1);
    if (!e.solidFill) {
      out.real(52, (e.patternAngle ?? 0) * DEG);
      out.real(41, e.patternScale || 1);
      out.pair(77, 0);
      const lines = e.definitionLines ?? [];
      out.pair(78, lines.length);
      for (const l of lines) {
        out.real(53, (l.angle ?? 0) * DEG);
        out.real(43, l.base?.x ?? 0);
        out.real(44, l.base?.y ?? 0);
        out.real(45, l.offset?.x ?? 0);
        out.real(46, l.offset?.y ?? 0);
        const dashes = l.dashLengths ?? [];
        out.pair(79, dashes.length);
        for (const d of dashes) out.real(49, d);
      }
    }
    const seeds = e.seedPoints ?? [];
    out.pair(98, seeds.length);
    for (const p of seeds) out.point(10, p, false);
  },
  INSERT(out, e, ps) {
    common(out, 'INSERT', e, ps);
    const attribs = e.attribs ?? [];
    if (attribs.length) out.pair(66, 1);
    out.pair(2, e.name);
    out.point(10, e.insertionPoint);
    if (e.xScale !== undefined && e.xScale !== 1) out.real(41, e.xScale);
    if (e.yScale !== undefined && e.yScale !== 1) out.real(42, e.yScale);
    if (e.zScale !== undefined && e.zScale !== 1) out.real(43, e.zScale);
    if (e.rotation) out.real(50, e.rotation * DEG);
    if (e.columnCount > 1) {
      out.pair(70, e.columnCount);
      out.real(44, e.columnSpacing);
    }
    if (e.rowCount > 1) {
      out.pair(71, e.rowCount);
      out.real(45, e.rowSpacing);
    }
    if (!attribs.length) return;
    for (const a of attribs) {
      common(out, 'ATTRIB', a, ps);
      textGroups(out, { ...a.text, endPoint: a.alignmentPoint ?? a.text?.endPoint }, 74);
      out.pair(2, a.tag || a.attrTag || '');
      out.pair(70, a.flags ?? 0);
    }
    common(out, 'SEQEND', e, ps, false);
  },
};

// One boundary path of a hatch: a polyline, or a chain of edges (lines, arcs, elliptic arcs and
// splines; the arcs' angles in degrees).
function boundaryPath(out, path) {
  const flag = path.boundaryPathTypeFlag ?? 0;
  out.pair(92, flag);
  if (flag & 2) {
    const vertices = path.vertices ?? [];
    const bulges = vertices.some((v) => v.bulge);
    out.pair(72, bulges ? 1 : 0);
    out.pair(73, path.isClosed === false ? 0 : 1);
    out.pair(93, vertices.length);
    for (const v of vertices) {
      out.point(10, v, false);
      if (bulges) out.real(42, v.bulge ?? 0);
    }
  } else {
    const edges = (path.edges ?? []).filter(Boolean);
    out.pair(93, edges.length);
    for (const edge of edges) {
      out.pair(72, edge.type);
      if (edge.type === 1) {
        out.point(10, edge.start, false);
        out.point(11, edge.end, false);
      } else if (edge.type === 2 || edge.type === 3) {
        out.point(10, edge.center, false);
        if (edge.type === 3) out.point(11, edge.end, false);
        out.real(40, edge.type === 2 ? edge.radius : edge.lengthOfMinorAxis);
        out.real(50, edge.startAngle * DEG);
        out.real(51, edge.endAngle * DEG);
        out.pair(73, edge.isCCW === false ? 0 : 1);
      } else if (edge.type === 4) {
        const knots = edge.knots ?? [], control = edge.controlPoints ?? [], fit = edge.fitDatum ?? [];
        const rational = control.some((c) => c.weight !== undefined && c.weight !== 1);
        out.pair(94, edge.degree ?? 3);
        out.pair(73, rational ? 1 : 0);
        out.pair(74, edge.isPeriodic ? 1 : 0);
        out.pair(95, knots.length);
        out.pair(96, control.length);
        for (const k of knots) out.real(40, k);
        for (const c of control) {
          out.point(10, c, false);
          if (rational) out.real(42, c.weight ?? 1);
        }
        out.pair(97, fit.length);
        for (const p of fit) out.point(11, p, false);
      }
    }
  }
  out.pair(97, 0);
}

// The entities of one block record, which lie in `where` ('model', 'paper' or 'blocks'); what has
// no writer is counted in `skipped` by where and kind.
function entities(out, list, where, skipped) {
  for (const e of list ?? []) {
    if (e.isVisible === false) continue;
    const write = writers[e.type];
    if (write) write(out, e, where === 'paper');
    else {
      const key = where + ' ' + e.type;
      const left = skipped.get(key) ?? { where, kind: String(e.type), count: 0 };
      left.count += 1;
      skipped.set(key, left);
    }
  }
}

function table(out, name, entries, write) {
  out.pair(0, 'TABLE');
  out.pair(2, name);
  out.pair(70, entries.length);
  for (const entry of entries) write(entry);
  out.pair(0, 'ENDTAB');
}

function isModelSpace(name) {
  return /^\*model_space$/i.test(name ?? '');
}
function isPaperSpace(name) {
  return /^\*paper_space/i.test(name ?? '');
}

// The DXF text of the drawing and what was left out of it: [{ where, kind, count }], in the order
// first met.
export function writeDxf(db) {
  const out = new Out();
  const skipped = new Map();
  const header = db.header ?? {};

  out.pair(999, 'Vorkanda, read from a DWG drawing');
  out.pair(0, 'SECTION');
  out.pair(2, 'HEADER');
  out.pair(9, '$ACADVER');
  out.pair(1, 'AC1009');
  // The extents (none in a drawing with nothing, which has them at 1e20), the limits that size
  // the drawing and the x axis of the user coordinate system, which turns it.
  for (const [name, withZ] of [['EXTMIN', true], ['EXTMAX', true], ['LIMMIN', false], ['LIMMAX', false], ['UCSXDIR', true]]) {
    const p = header[name];
    if (p && Number.isFinite(p.x) && Number.isFinite(p.y) && Math.abs(p.x) < 1e20 && Math.abs(p.y) < 1e20) {
      out.pair(9, '$' + name);
      out.point(10, p, withZ);
    }
  }
  if (Number.isFinite(header.LTSCALE) && header.LTSCALE > 0) {
    out.pair(9, '$LTSCALE');
    out.real(40, header.LTSCALE);
  }
  out.pair(0, 'ENDSEC');

  const tables = db.tables ?? {};
  out.pair(0, 'SECTION');
  out.pair(2, 'TABLES');
  const ltypes = (tables.LTYPE?.entries ?? []).filter((t) => !/^by(layer|block)$/i.test(t.name ?? ''));
  table(out, 'LTYPE', ltypes, (t) => {
    const dashes = (t.pattern ?? []).map((p) => p.elementLength ?? 0);
    out.pair(0, 'LTYPE');
    out.pair(2, t.name);
    out.pair(70, 0);
    out.pair(3, oneLine(t.description, ' '));
    out.pair(72, 65);
    out.pair(73, dashes.length);
    out.real(40, dashes.reduce((sum, d) => sum + Math.abs(d), 0));
    for (const d of dashes) out.real(49, d);
  });
  const layers = tables.LAYER?.entries ?? [];
  table(out, 'LAYER', layers, (l) => {
    out.pair(0, 'LAYER');
    out.pair(2, l.name);
    out.pair(70, l.frozen ? 1 : 0);
    let colour = Number.isInteger(l.colorIndex) && l.colorIndex >= 1 && l.colorIndex <= 255 ? l.colorIndex : 7;
    if (l.colorIndex > 255 && typeof l.color === 'number') colour = nearestIndex(l.color);
    out.pair(62, l.off ? -colour : colour);
    out.pair(6, l.lineType || 'CONTINUOUS');
  });
  out.pair(0, 'ENDSEC');

  const records = tables.BLOCK_RECORD?.entries ?? [];
  out.pair(0, 'SECTION');
  out.pair(2, 'BLOCKS');
  for (const b of records) {
    if (isModelSpace(b.name) || isPaperSpace(b.name)) continue;
    out.pair(0, 'BLOCK');
    out.pair(8, '0');
    out.pair(2, b.name);
    // Anonymous (1) and with attributes (2); not an external reference (4), whose file the
    // model does not name: such a block is read as the empty block it is here.
    out.pair(70, (b.flags ?? 0) & 3);
    out.point(10, b.basePoint);
    out.pair(3, b.name);
    entities(out, b.entities, 'blocks', skipped);
    out.pair(0, 'ENDBLK');
    out.pair(8, '0');
  }
  out.pair(0, 'ENDSEC');

  out.pair(0, 'SECTION');
  out.pair(2, 'ENTITIES');
  const model = records.find((b) => isModelSpace(b.name));
  entities(out, model ? model.entities : db.entities, 'model', skipped);
  // The paper space of the active layout; other layouts' papers are not drawn.
  const paper = records.find((b) => /^\*paper_space$/i.test(b.name ?? ''));
  if (paper) entities(out, paper.entities, 'paper', skipped);
  out.pair(0, 'ENDSEC');
  out.pair(0, 'EOF');
  return { dxf: out.text(), skipped: [...skipped.values()] };
}
