// The DWG reading of the converter program VRKDtoDWG, which runs it as
//     node dwg2dxf.mjs input.dwg output.dxf
// It reads the DWG drawing with the DWG reading package (LibreDWG as WebAssembly) into that
// package's object model and writes it as the DXF file that Vorkanda's import reads
// (dxfWriter.mjs). The output file is written only when the drawing was read; it exits with 0
// then, and with 3 and the reason on its error output when the drawing cannot be read, 4 when
// the package is not installed, 2 for wrong arguments. A reading that runs out of memory (the
// WebAssembly module's memory, or the script's) says so in those words, not in the module's own.
//
// The entities that are not converted are listed on the error output, one line per kind and
// place, in a form that Vorkanda reads after a conversion that ended well:
//     left out: 12 MULTILEADER in model space
// the count, the entity's kind as DXF names it (without blanks), and where the entities lie:
// "model space", "paper space" (the paper of the active layout) or "blocks" (the definitions).

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

import { writeDxf } from './dxfWriter.mjs';

function fail(message, status = 3) {
  process.stderr.write('VRKDtoDWG: ' + message + '\n');
  process.exit(status);
}

// The WebAssembly module tells of its failures on the console ("Aborted(...). Build with
// -sASSERTIONS for more info."), and then throws them: what it says is kept for that failure's
// message rather than shown as it is.
const moduleSaid = [];
console.error = (...parts) => moduleSaid.push(parts.join(' '));
console.warn = console.error;

const MEMORY_FAILURE = /out of memory|cannot allocate|allocation failed|could not allocate|\bOOM\b|Cannot enlarge memory/i;

// The message of a failure that has no words of its own for the user: the lack of memory said
// plainly, else the failure's own text without the module's advice to its builders.
function failure(what, error) {
  const own = String(error?.message ?? error);
  if (MEMORY_FAILURE.test([own, ...moduleSaid].join(' ')))
    return 'the drawing could not be converted: there was not enough memory to read it.';
  return `${what}: ${own.replace(/\.?\s*Build with -s\w+ for more info\.?/g, '').trim()}.`;
}

// LibreDWG's error bits from which on a drawing is not read whole (its "critical" errors).
const CRITICAL_ERROR = 128;

// The kinds of entity that the package's object model leaves out without a trace, by their DWG
// type: they are counted here from LibreDWG's own objects, by the block that owns each, so that
// they are named with what the DXF writing leaves out.
const DROPPED_KINDS = new Map([[32, 'TRACE'], [37, 'REGION'], [39, 'BODY']]);

function droppedEntities(libredwg, data) {
  const counts = new Map();
  const count = libredwg.dwg_get_num_objects(data);
  for (let i = 0; i < count; i++) {
    const object = libredwg.dwg_get_object(data, i);
    const kind = object ? DROPPED_KINDS.get(libredwg.dwg_object_get_fixedtype(object)) : undefined;
    if (!kind) continue;
    const entity = libredwg.dwg_object_to_entity_tio(object);
    const owner = entity ? libredwg.dwg_entity_owner(entity) : 0;
    const name = owner ? libredwg.dwg_entity_block_header_get_block(owner)?.name : undefined;
    const where = name === undefined || /^\*model_space$/i.test(name) ? 'model'
      : /^\*paper_space/i.test(name) ? 'paper' : 'blocks';
    const key = where + ' ' + kind;
    const left = counts.get(key) ?? { where, kind, count: 0 };
    left.count += 1;
    counts.set(key, left);
  }
  return [...counts.values()];
}

async function loadPackage() {
  const require = createRequire(import.meta.url);
  let entry;
  try {
    entry = require.resolve('@mlightcad/libredwg-web');
  } catch {
    fail('DWG files cannot be read here: the DWG reading module (@mlightcad/libredwg-web) is not installed.', 4);
  }
  const { LibreDwg } = await import('@mlightcad/libredwg-web');
  // The WebAssembly module lies in the package's folder wasm/, beside dist/ of its entry.
  return LibreDwg.create(join(dirname(dirname(entry)), 'wasm'));
}

// Up to R14 a layer that is off has the negative of its colour index, which the package's model
// gives as "by layer": the colour is taken from the layer itself.
function keepColoursOfLayersOff(libredwg, data, db) {
  const byHandle = new Map((db.tables?.LAYER?.entries ?? []).map((l) => [String(l.handle).toUpperCase(), l]));
  for (const object of libredwg.dwg_getall_LAYER(data)) {
    const index = libredwg.dwg_dynapi_entity_data(object, 'color')?.index;
    const handle = libredwg.dwg_obj_get_handle_value(libredwg.dwg_obj_generic_to_object(object));
    const layer = handle == null ? undefined : byHandle.get(handle.toString(16).toUpperCase());
    if (layer && Number.isInteger(index) && index < 0 && index >= -255) {
      layer.colorIndex = -index;
      layer.off = true;
    }
  }
}

async function main() {
  const [input, output] = process.argv.slice(2);
  if (!input || !output || process.argv.length !== 4) fail('usage: node dwg2dxf.mjs input.dwg output.dxf', 2);

  let bytes;
  try {
    bytes = readFileSync(input);
  } catch (error) {
    fail(`the drawing ${input} cannot be read (${error.code ?? error.message}).`);
  }
  if (bytes.length < 6 || !/^AC10\d\d$/.test(bytes.subarray(0, 6).toString('latin1')))
    fail(`${input} is not a DWG drawing.`);

  const libredwg = await loadPackage();
  // Read through the package's file system, which gives LibreDWG's error bits.
  libredwg.FS.writeFile('drawing.dwg', new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.length));
  const read = libredwg.dwg_read_file('drawing.dwg');
  libredwg.FS.unlink('drawing.dwg');
  const version = bytes.subarray(0, 6).toString('latin1');
  if (!read.data || read.error >= CRITICAL_ERROR) {
    if (read.data) libredwg.dwg_free(read.data);
    fail(`the DWG drawing (${version}) is damaged or of a kind that cannot be read (error ${read.error}).`);
  }

  let db;
  let dropped = [];
  try {
    dropped = droppedEntities(libredwg, read.data);
    db = libredwg.convert(read.data);
    keepColoursOfLayersOff(libredwg, read.data, db);
  } catch (error) {
    fail(failure(`the DWG drawing (${version}) cannot be converted`, error));
  } finally {
    libredwg.dwg_free(read.data);
  }
  const records = db.tables?.BLOCK_RECORD?.entries ?? [];
  const anything = records.some((b) => (b.entities ?? []).length) || (db.entities ?? []).length;
  if (read.error && !anything)
    fail(`the DWG drawing (${version}) is damaged: nothing of it could be read (error ${read.error}).`);

  const { dxf, skipped } = writeDxf(db);
  const places = { model: 'model space', paper: 'paper space', blocks: 'blocks' };
  for (const { where, kind, count } of [...skipped, ...dropped])
    process.stderr.write(`left out: ${count} ${kind.replace(/\s+/g, '_') || 'UNKNOWN'} in ${places[where]}\n`);
  try {
    writeFileSync(output, dxf);
  } catch (error) {
    fail(`the converted drawing cannot be written to ${output} (${error.code ?? error.message}).`);
  }
}

main().catch((error) => fail(failure('the DWG drawing cannot be converted', error)));
