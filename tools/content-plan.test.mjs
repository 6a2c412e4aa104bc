// Checks of the content planner: the default content passes and plans every file the
// program asks for, and each rule a window relies on stops a list that breaks it.
// Run with: node --test tools/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const tools = dirname(fileURLToPath(import.meta.url));
const content = join(tools, '..', 'content');
const scratch = mkdtempSync(join(tmpdir(), 'content-plan-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

// A stand-in for the picture package: an empty SVG for every picture in the manifest.
const twemoji = join(scratch, 'twemoji');
mkdirSync(twemoji);
for (const line of readFileSync(join(content, 'manifest', 'pictures.txt'), 'utf8').split('\n')) {
    const [name, emoji] = line.trim().split(/\s+/);
    if (emoji && !name.startsWith('#')) writeFileSync(join(twemoji, `${emoji}.svg`), '<svg/>');
}

function plan(dir) {
    const run = spawnSync(process.execPath, [join(tools, 'content-plan.mjs'), dir, twemoji, 'voice'],
                          { encoding: 'utf8' });
    return { status: run.status, stderr: run.stderr, lines: run.stdout.split('\n').filter(Boolean) };
}

// A copy of the default content with one list changed by edit(lines).
let copies = 0;
function contentWith(file, edit) {
    const dir = join(scratch, `content${++copies}`);
    cpSync(content, dir, { recursive: true });
    const path = join(dir, file);
    const text = readFileSync(path, 'utf8').replace(/^\ufeff/, '');
    writeFileSync(path, '\ufeff' + edit(text.split('\n')).join('\n'));
    return dir;
}

test('the default content plans every file the program asks for', () => {
    const { status, stderr, lines } = plan(content);
    assert.equal(status, 0, stderr);
    const targets = new Set(lines.map(line => line.split('\t')[2]));
    const expected = ['LeseBokst.txt', 'OrdLst_Xbks.txt', 'Hjelp/Info2.hlp', 'Figurer/sol.svg',
                      'LydFiler/a1.wav', 'LydFiler/q2.wav', 'LydFiler/aa2.wav', 'LydFiler/oe1.wav',
                      'LydFiler/Tall-00.wav', 'LydFiler/Tall-15.wav', 'LydFiler/Min55.wav',
                      'LydFiler/Time12.wav', 'LydFiler/Open1.wav', 'OrdListe/ordsol.wav',
                      'OrdListe/ordhunden.wav'];
    for (const target of expected) assert.ok(targets.has(target), target);
    for (const target of targets) assert.match(target, /^([A-Za-z]+\/)?[A-Za-z0-9_.-]+$/);
});

const broken = [
    ['LeseBokst.txt', lines => lines.map((l, i) => (i === 16 ? 'Q;KU;ku.svg;ku' : l)), 'must be the letter R'],
    ['LeseBokst.txt', lines => lines.slice(1), 'needs exactly 28'],
    ['LeseOrd1.txt', lines => ['sol;sol.svg;sol', ...lines], 'must be written in capitals'],
    ['LeseOrd1.txt', lines => ['SOLSOLSOLSO;sol.svg;sol', ...lines], 'letters; 1 to 10'],
    ['SkriveOrd1.txt', lines => ['S;sol.svg;sol', ...lines], 'letters; 2 to 10'],
    ['SkriveOrd1.txt', lines => ['SO L;sol.svg;sol', ...lines], 'no letter sound for " "'],
    ['LeseOrd2.txt', lines => ['', ...lines], 'empty line'],
    ['LeseSetn.txt', lines => ['Sola  er gul.;sol.svg;sola er gul', ...lines], 'two blanks in a row'],
    ['LeseSetn.txt', lines => ['Sola er gul.;sol.svg;sola er', ...lines], '3 words but 2 sound codes'],
    ['LeseSetn.txt', lines => ['En to tre fire fem seks sju åtte ni ti elleve.;sol.svg;t1 t2 t3 t4 t5 t6 t7 t8 t9 t10 t11'],
     '11 words'],
    ['SkriveSetn.txt', lines => ['Bestemor baker kaker til barnebarna sine.;kake.svg;t1 t2 t3 t4 t5 t6'],
     '41 characters'],
    ['Setninger2.txt', lines => [`Sola er gul.;sol.svg;${['a', 'b', 'c'].map(c => c.repeat(40)).join(' ')}`],
     'longer than 100 characters'],
    ['SkriveOrd2.txt', lines => ['SOL;sol.svg;sol;x', ...lines], '4 fields; expected 3'],
    ['OrdLst_3bks.txt', lines => [...lines.slice(0, 1), 'SOL;sol;x'], '3 fields; expected 2'],
    ['LeseOrd1.txt', lines => ['SOL;../sol.svg;sol', ...lines], 'picture "../sol.svg" is not in'],
    ['LeseOrd1.txt', lines => ['SOL;sol.svg;../x', ...lines], 'sound code "../x"'],
    ['LeseOrd1.txt', lines => ['SOLA;sol.svg;sol', ...lines], 'says "sola" here but "sol"'],
    ['OrdLst_2bks.txt', lines => [...lines.slice(0, 1), 'SOL;sol', ...lines.slice(1)], 'does not have 2 letters'],
    ['OrdLst_DblKons.txt', lines => [...lines.slice(0, 1), 'SOL;sol', ...lines.slice(1)], 'no double consonant'],
    ['OrdLst_Xbks.txt', lines => ['', ...lines.slice(1)], 'title line is empty'],
];

test('a list that breaks a window rule builds nothing and names the line', () => {
    for (const [file, edit, message] of broken) {
        const { status, stderr, lines } = plan(contentWith(file, edit));
        assert.equal(status, 1, `${file}: ${message}`);
        assert.equal(lines.length, 0);
        assert.ok(stderr.includes(`${file}:`) && stderr.includes(message), `${message}\n${stderr}`);
    }
});

test('a list without its byte-order mark is refused', () => {
    const dir = contentWith('LeseOrd1.txt', lines => lines);
    const path = join(dir, 'LeseOrd1.txt');
    writeFileSync(path, readFileSync(path, 'utf8').replace(/^\ufeff/, ''));
    const { status, stderr } = plan(dir);
    assert.equal(status, 1);
    assert.match(stderr, /LeseOrd1\.txt: must begin with a UTF-8 byte-order mark/);
});
