// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// A teacher's set of activities, brought to the page in three ways: named in the address
// (?ensemble=chemin, a file of this site), carried whole in the address's fragment
// (#ensemble=..., compressed, so that nothing is sent to any server), or dropped on the page or
// chosen with Ctrl+O. Loaded only when one of them is used; what it hands the program is the
// set's text, which the program reads and checks as it reads any activity file.

(() => {
  // What the program accepts of a set file; a link is decompressed no further than that.
  const kMaxBytes = 1 << 20;
  const kParam = 'ensemble';

  class SetError extends Error {}

  // A path of this site, in its folder or below: no scheme, no host, no way up, no query.
  function sitePath(text) {
    if (typeof text !== 'string' || text.length === 0 || text.length > 400) return null;
    if (/^[a-z][a-z0-9+.-]*:/i.test(text) || text.startsWith('/') || text.includes('\\')) return null;
    const parts = text.split('/');
    if (parts.some((p) => p === '' || p === '.' || p === '..')) return null;
    if (!/^[\p{L}\p{N} _.,'()-]+$/u.test(parts.join(''))) return null;
    if (!/\.activite$/.test(text)) return null;
    return parts.map(encodeURIComponent).join('/');
  }

  async function readBounded(stream) {
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.byteLength;
      if (size > kMaxBytes) {
        await reader.cancel();
        throw new SetError(`l'ensemble dépasse ${kMaxBytes / 1024} Kio`);
      }
      chunks.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.byteLength;
    }
    return bytes;
  }

  function utf8(bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (error) {
      throw new SetError("l'ensemble n'est pas un texte en UTF-8");
    }
  }

  function base64url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length > kMaxBytes * 2) {
      throw new SetError("le lien ne contient pas un ensemble lisible");
    }
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // The fragment's form: the set's UTF-8 text, deflated (raw), in base64url.
  async function encode(text) {
    const stream = new Blob([new TextEncoder().encode(text)]).stream()
      .pipeThrough(new CompressionStream('deflate-raw'));
    return base64url(new Uint8Array(await new Response(stream).arrayBuffer()));
  }

  async function decode(fragment) {
    if (typeof DecompressionStream !== 'function') {
      throw new SetError('ce navigateur ne sait pas ouvrir un ensemble transmis dans un lien');
    }
    const stream = new Blob([fromBase64url(fragment)]).stream()
      .pipeThrough(new DecompressionStream('deflate-raw'));
    try {
      return utf8(await readBounded(stream));
    } catch (error) {
      if (error instanceof SetError) throw error;
      throw new SetError("le lien ne contient pas un ensemble lisible : il a peut-être été coupé");
    }
  }

  // The set the address names, or null when it names none.
  async function fromAddress(location) {
    const hash = new URLSearchParams(location.hash.replace(/^#/, ''));
    if (hash.has(kParam)) return { text: await decode(hash.get(kParam)), origin: 'lien' };
    const query = new URLSearchParams(location.search);
    if (!query.has(kParam)) return null;
    const path = sitePath(query.get(kParam));
    if (!path) {
      throw new SetError(`« ${query.get(kParam)} » n'est pas le chemin d'un fichier .activite de ce site`);
    }
    let response;
    try {
      // A redirection could lead out of the site's folder: none is followed.
      response = await fetch(path, { credentials: 'same-origin', redirect: 'error' });
    } catch (error) {
      throw new SetError(`l'ensemble « ${query.get(kParam)} » n'a pas pu être chargé`);
    }
    if (!response.ok) {
      throw new SetError(`l'ensemble « ${query.get(kParam)} » n'a pas été trouvé sur ce site`);
    }
    // Kept for the next visit with the network cut: the service worker serves it from there, and
    // keeps it up to date once it runs the page.
    if (window.caches) {
      const copy = response.clone();
      caches.open('trivelle-ensembles').then((c) => c.put(response.url, copy)).catch(() => {});
    }
    return { text: utf8(await readBounded(response.body)), origin: query.get(kParam) };
  }

  async function fromFile(file) {
    if (file.size > kMaxBytes) throw new SetError(`le fichier dépasse ${kMaxBytes / 1024} Kio`);
    return { text: utf8(new Uint8Array(await file.arrayBuffer())), origin: file.name };
  }

  // The line that says why a set could not be opened, over the window's top until a click or a
  // key; made only when there is something to say, so that the page looks as it did otherwise.
  function say(text) {
    let line = document.getElementById('ensemble-erreur');
    if (!line) {
      line = document.createElement('p');
      line.id = 'ensemble-erreur';
      line.className = 'trouble';
      // Under the window's figure, where nothing is, above the canvas: styled here, so that the
      // pupil's page carries none of it until a set is opened.
      Object.assign(line.style, {
        top: 'auto', bottom: '0', left: '50%', transform: 'translateX(-50%)', zIndex: '20',
        margin: '8px', padding: '0.5em 1em', border: '1px solid #0000c0', background: '#fffbf0',
        fontSize: '16px', cursor: 'pointer',
      });
      line.setAttribute('role', 'alert');
      line.addEventListener('click', () => { line.hidden = true; });
      document.body.append(line);
    }
    line.textContent = text;
    line.title = 'Cliquer pour fermer';
    line.hidden = false;
  }

  function unsay() {
    const line = document.getElementById('ensemble-erreur');
    if (line) line.hidden = true;
  }

  // The program's side: the set's UTF-8 bytes copied into the module's memory, read there as the
  // desktop reads a file; an answer that is not empty says, in French, why none of it is used.
  function attach(module) {
    const encoder = new TextEncoder();
    function open(set) {
      const bytes = encoder.encode(set.text);
      const at = module.ccall('tv_page_set_bytes', 'number', ['number'], [bytes.length]);
      if (!at) throw new SetError(`l'ensemble dépasse ${kMaxBytes / 1024} Kio`);
      // Read after the call, which may have grown the memory.
      module.HEAPU8.set(bytes, at);
      const error = module.ccall('tv_page_open_set', 'string', [], []);
      if (error) throw new SetError(error);
      unsay();
    }
    const told = (error) => {
      if (!(error instanceof SetError)) console.error('Trivelle: no set opened:', error);
      const m = error instanceof SetError ? error.message : '';
      const why = m ? ` ${m[0].toUpperCase()}${m.slice(1)}${/[.?!]$/.test(m) ? '' : '.'}` : '';
      say(`Cet ensemble d'activités n'a pas pu être ouvert.${why} Les activités déjà ouvertes restent à leur place.`);
    };
    const attempt = (promise) => promise.then((set) => { if (set) open(set); }).catch(told);
    let input = null;
    return {
      // For the author's page, which shows its text here: why it cannot be opened, or ''.
      openText(text) {
        try {
          open({ text });
          return '';
        } catch (error) {
          return error.message;
        }
      },
      openAddress: () => attempt(fromAddress(location)),
      openFile: (file) => attempt(fromFile(file)),
      // The file chooser, through an input the pupil never sees: nothing stands over the window.
      choose() {
        if (!input) {
          input = document.createElement('input');
          input.type = 'file';
          input.accept = '.activite,text/plain';
          input.className = 'mirror';
          input.tabIndex = -1;
          input.setAttribute('aria-hidden', 'true');
          input.addEventListener('change', () => {
            if (input.files[0]) attempt(fromFile(input.files[0]));
            input.value = '';
          });
          document.body.append(input);
        }
        input.click();
      },
    };
  }

  window.trivelleSets = { attach, fromAddress, fromFile, encode, decode, sitePath, SetError };
})();
