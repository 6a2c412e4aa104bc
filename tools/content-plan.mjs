// Reads the content source folder, checks every list the way the windows will read it,
// and prints the build plan: one tab-separated line per file of the program folder.
//
//   copy <TAB> source file <TAB> destination
//   say  <TAB> cache key <TAB> destination <TAB> amplitude <TAB> text for espeak-ng
//
// Destinations are relative to the program folder. Problems go to stderr, one a line
// as "file:line: what is wrong"; any problem makes the exit status 1 and prints no plan.
//
// Usage: node content-plan.mjs CONTENT_DIR TWEMOJI_SVG_DIR VOICE_ID
// VOICE_ID names the voice and its options; it is part of every sound's cache key,
// so a new espeak-ng or other options make the sounds again.

import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const [contentDir, twemojiDir, voiceId] = process.argv.slice(2);
if (!voiceId) {
    console.error('usage: node content-plan.mjs CONTENT_DIR TWEMOJI_SVG_DIR VOICE_ID');
    process.exit(2);
}

// The letters window pages through this alphabet by position: no Q.
const LETTERS_PAGES = [...'ABCDEFGHIJKLMNOPRSTUVWXYZÆØÅ'];

const HELP_FILES = [
    'Lese1', 'Lese2', 'Lese3', 'Lese4', 'Skrive1', 'Skrive2', 'Skrive3', 'Skrive4',
    'Tallbehandling1', 'Tallbehandling2', 'Tallbehandling3', 'Tallbehandling4',
    'Klokka1', 'Klokka2', 'Klokka3', 'Klokka4', 'Info1', 'Info2', 'Info4',
].map(name => `${name}.hlp`);

// Every data list of the program folder and the rules its windows hold it to.
const FIELDS = { letters: 4, pictureWords: 3, sentences: 3, wordList: 2 };
const LISTS = [
    { file: 'LeseBokst.txt', kind: 'letters' },
    { file: 'LeseOrd1.txt', kind: 'pictureWords', maxLength: 10, upperCase: true },
    { file: 'LeseOrd2.txt', kind: 'pictureWords', maxLength: 10, upperCase: true },
    { file: 'SkriveOrd1.txt', kind: 'pictureWords', minLength: 2, maxLength: 10 },
    { file: 'SkriveOrd2.txt', kind: 'pictureWords', minLength: 2, maxLength: 10 },
    { file: 'LeseSetn.txt', kind: 'sentences' },
    { file: 'Setninger2.txt', kind: 'sentences', typed: true },
    { file: 'SkriveSetn.txt', kind: 'sentences', typed: true },
    { file: 'OrdLst_2bks.txt', kind: 'wordList', length: 2 },
    { file: 'OrdLst_3bks.txt', kind: 'wordList', length: 3 },
    { file: 'OrdLst_4bks.txt', kind: 'wordList', length: 4 },
    { file: 'OrdLst_DblKons.txt', kind: 'wordList', doubleConsonant: true },
    { file: 'OrdLst_IkkeLydr.txt', kind: 'wordList' },
    { file: 'OrdLst_Xbks.txt', kind: 'wordList' },
];

const MAX_SENTENCE_WORDS = 10;   // word boxes in the read-sentences window
const MAX_TYPED_SENTENCE = 40;   // places in the write-sentences window
const MAX_TYPED_CODES = 100;     // characters of sound codes the write-sentences window reads
const MAX_LIST_WORD = 12;        // places in the word-list windows

// Names from the lists become file names: plain names only, never a path.
const SAFE_CODE = /^[A-Za-z0-9_-]+$/;
const SAFE_PICTURE = /^[A-Za-z0-9_-]+\.svg$/;
const SAFE_SOUND_PATH = /^(LydFiler|OrdListe)\/[A-Za-z0-9_-]+\.wav$/;

const problems = [];
const problem = (where, what) => problems.push(`${where}: ${what}`);
const plan = [];

const codes = new Map();          // code -> { text, where }
const usedPictures = new Set();
const counts = [];

// --- the manifests -------------------------------------------------------------------

function manifestLines(name) {
    const path = join(contentDir, 'manifest', name);
    if (!existsSync(path)) {
        problem(path, 'missing');
        return [];
    }
    return readFileSync(path, 'utf8').split('\n')
        .map((line, i) => ({ where: `manifest/${name}:${i + 1}`, line: line.trim() }))
        .filter(({ line }) => line && !line.startsWith('#'));
}

function readLetters() {
    const byLetter = new Map();
    for (const { where, line } of manifestLines('letters.txt')) {
        const [letter, file, name, sound, amplitude = '100', ...rest] = line.split(/\s+/);
        if (!sound || rest.length || !SAFE_CODE.test(file) || !/^\d+$/.test(amplitude))
            problem(where, 'expected "letter file name sound [amplitude]"');
        else
            byLetter.set(letter, { file, name, sound, amplitude });
    }
    for (const letter of LETTERS_PAGES)
        if (!byLetter.has(letter)) problem('manifest/letters.txt', `no sounds for the letter ${letter}`);
    return byLetter;
}

function readPictures() {
    const byName = new Map();
    for (const { where, line } of manifestLines('pictures.txt')) {
        const [name, emoji, ...rest] = line.split(/\s+/);
        const svg = join(twemojiDir, `${emoji}.svg`);
        if (!emoji || rest.length || !SAFE_PICTURE.test(name) || !/^[0-9a-f]+(-[0-9a-f]+)*$/.test(emoji))
            problem(where, 'expected "name.svg twemoji-code"');
        else if (!existsSync(svg))
            problem(where, `the picture set has no ${emoji}.svg`);
        else
            byName.set(name, svg);
    }
    return byName;
}

function readPronunciation() {
    const byCode = new Map();
    for (const { where, line } of manifestLines('pronunciation.txt')) {
        const [, code, text] = line.match(/^(\S+)\s+(.+)$/) ?? [];
        if (!code || !SAFE_CODE.test(code)) problem(where, 'expected "code text"');
        else byCode.set(code, text);
    }
    return byCode;
}

// --- the lists -----------------------------------------------------------------------

// The text of a list or help file: UTF-8 behind a byte-order mark, so that the program
// does not take it for Windows-1252. Returns its lines without the final empty one.
function readText(path, where) {
    if (!existsSync(path)) {
        problem(where, 'missing');
        return [];
    }
    const bytes = readFileSync(path);
    if (!(bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf))
        problem(where, 'must begin with a UTF-8 byte-order mark');
    let text;
    try {
        text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: false }).decode(bytes);
    } catch {
        problem(where, 'is not valid UTF-8');
        return [];
    }
    const lines = text.split(/\r?\n/);
    if (lines.at(-1) === '') lines.pop();
    return lines;
}

function readList(list) {
    const lines = readText(join(contentDir, list.file), list.file);
    const entries = list.kind === 'wordList' ? lines.slice(1) : lines;
    const first = list.kind === 'wordList' ? 2 : 1;
    if (list.kind === 'wordList' && !lines[0]?.trim()) problem(`${list.file}:1`, 'the title line is empty');

    entries.forEach((line, i) => {
        const where = `${list.file}:${i + first}`;
        if (!line.trim()) return problem(where, 'empty line (the window would show an empty item)');
        if (/[\t\x00-\x1f]/.test(line)) return problem(where, 'control character or tab in the line');
        const fieldCount = line.split(';').length;
        if (fieldCount !== FIELDS[list.kind])
            return problem(where, `${fieldCount} fields; expected ${FIELDS[list.kind]} separated by ";"`);
        checkEntry[list.kind](list, line, where, i);
    });
    if (list.kind === 'letters' && entries.length !== LETTERS_PAGES.length)
        problem(list.file, `${entries.length} lines; the letters window needs exactly ${LETTERS_PAGES.length}`);
    plan.push(['copy', join(contentDir, list.file), list.file]);
    counts.push(`${list.file} ${entries.length}`);
}

// Field 1 as written, the later fields without blanks (as the windows split a line).
function fields(line) {
    const [first, ...rest] = line.split(';');
    return [first, ...rest.map(field => field.replace(/ /g, ''))];
}

const checkEntry = {
    letters(list, line, where, index) {
        const [letter, word, picture, code] = fields(line);
        if (letter !== LETTERS_PAGES[index])
            problem(where, `line ${index + 1} must be the letter ${LETTERS_PAGES[index]}, not "${letter}"`);
        checkWord(word, where, { maxLength: 10 });
        usePicture(picture, where);
        useCode(code, word, where);
    },

    pictureWords(list, line, where) {
        const [word, picture, code] = fields(line);
        checkWord(word, where, list);
        usePicture(picture, where);
        useCode(code, word, where);
    },

    sentences(list, line, where) {
        const [sentence, picture, codeField = ''] = line.split(';');
        const words = sentence.split(' ');
        const soundCodes = codeField.split(' ').filter(Boolean);
        if (words.some(word => word === ''))
            problem(where, 'blank at the start or end, or two blanks in a row (an empty word box)');
        if (words.length > MAX_SENTENCE_WORDS)
            problem(where, `${words.length} words; a sentence has at most ${MAX_SENTENCE_WORDS}`);
        if (soundCodes.length !== words.length)
            problem(where, `${words.length} words but ${soundCodes.length} sound codes`);
        if (list.typed) checkTypedSentence(sentence, where);
        if (list.typed && codeField.length > MAX_TYPED_CODES)
            problem(where, `sound codes longer than ${MAX_TYPED_CODES} characters; the write-sentences window cuts them`);
        usePicture(picture.replace(/ /g, ''), where);
        soundCodes.forEach((code, k) => useCode(code, words[k] ?? '', where));
    },

    wordList(list, line, where) {
        const [word, code] = fields(line);
        const length = [...word].length;
        if (!word.trim() || word !== word.trim()) problem(where, `word "${word}" is empty or has blanks around it`);
        if (length > MAX_LIST_WORD) problem(where, `"${word}" has ${length} characters; at most ${MAX_LIST_WORD}`);
        if (list.length && length !== list.length) problem(where, `"${word}" does not have ${list.length} letters`);
        if (list.doubleConsonant && !/([bcdfghjklmnpqrstvwxz])\1/i.test(word))
            problem(where, `"${word}" has no double consonant`);
        useCode(code, word, where);
    },
};

// A word shown one letter per box; every letter is sounded, so it needs letter sounds.
function checkWord(word, where, { minLength = 1, maxLength, upperCase }) {
    const chars = [...word];
    if (chars.length < minLength || chars.length > maxLength)
        problem(where, `"${word}" has ${chars.length} letters; ${minLength} to ${maxLength} fit the boxes`);
    for (const char of chars)
        if (!letters.has(char.toLocaleUpperCase('nb')))
            problem(where, `"${word}": no letter sound for "${char}"`);
    if (upperCase && word !== word.toLocaleUpperCase('nb'))
        problem(where, `"${word}" must be written in capitals (the window shows it as written)`);
}

// The write-sentences window has 40 places. (Capitals are no rule: a letter typed in the
// other case takes the sentence's own, so names can be written.)
function checkTypedSentence(sentence, where) {
    const chars = [...sentence];
    if (chars.length > MAX_TYPED_SENTENCE)
        problem(where, `${chars.length} characters; the write-sentences window has ${MAX_TYPED_SENTENCE} places`);
}

function usePicture(name, where) {
    if (!pictures.has(name)) problem(where, `picture "${name}" is not in manifest/pictures.txt`);
    else usedPictures.add(name);
}

// What a code's sound says: the word it stands for, without punctuation, unless
// manifest/pronunciation.txt gives the text for espeak-ng. One code, one text.
function useCode(code, word, where) {
    if (!SAFE_CODE.test(code)) return problem(where, `sound code "${code}" must be letters a-z, digits, "_" or "-"`);
    const spoken = pronunciation.get(code)
        ?? word.toLocaleLowerCase('nb').replace(/[^\p{L}\p{N}\- ]/gu, '');
    if (!spoken) return problem(where, `sound code "${code}" stands for no word`);
    const known = codes.get(code);
    if (!known) codes.set(code, { text: spoken, where });
    else if (known.text !== spoken)
        problem(where, `sound code "${code}" says "${spoken}" here but "${known.text}" at ${known.where}`);
}

// --- the other files -----------------------------------------------------------------

function planHelpTexts() {
    const dir = join(contentDir, 'Hjelp');
    const present = existsSync(dir) ? readdirSync(dir).filter(name => name.endsWith('.hlp')) : [];
    for (const name of HELP_FILES)
        if (!present.includes(name)) problem(`Hjelp/${name}`, 'missing');
    for (const name of present) {
        readText(join(dir, name), `Hjelp/${name}`);
        plan.push(['copy', join(dir, name), `Hjelp/${name}`]);
    }
    counts.push(`${present.length} help texts`);
}

function planPictures() {
    for (const name of [...usedPictures].sort())
        plan.push(['copy', pictures.get(name), `Figurer/${name}`]);
    const unused = [...pictures.keys()].filter(name => !usedPictures.has(name));
    if (unused.length) console.error(`note: pictures in the manifest but in no list: ${unused.join(' ')}`);
    counts.push(`${usedPictures.size} pictures`);
}

function planSounds() {
    const say = (path, text, amplitude = '100') => {
        const key = createHash('sha256').update(`${voiceId}\0${amplitude}\0${text}`).digest('hex');
        plan.push(['say', key, path, amplitude, text]);
    };
    for (const { file, name, sound, amplitude } of letters.values()) {
        say(`LydFiler/${file}1.wav`, name);
        say(`LydFiler/${file}2.wav`, sound, amplitude);
    }
    for (const { where, line } of manifestLines('speech.txt')) {
        const [, path, text] = line.match(/^(\S+)\s+(.+)$/) ?? [];
        if (!path || !SAFE_SOUND_PATH.test(path)) problem(where, 'expected "LydFiler/name.wav text"');
        else say(path, text);
    }
    for (const [code, { text }] of [...codes].sort(([a], [b]) => a.localeCompare(b)))
        say(`OrdListe/ord${code}.wav`, text);
    counts.push(`${2 * letters.size} letter sounds, ${codes.size} word sounds`);
}

// --- the build plan ------------------------------------------------------------------

const letters = readLetters();
const pictures = readPictures();
const pronunciation = readPronunciation();
for (const list of LISTS) readList(list);
planHelpTexts();
planPictures();
planSounds();

if (problems.length) {
    console.error(problems.join('\n'));
    console.error(`${problems.length} problem(s) in ${contentDir}; nothing built.`);
    process.exit(1);
}
console.error(counts.join(', '));
process.stdout.write(plan.map(fields => fields.join('\t') + '\n').join(''));
