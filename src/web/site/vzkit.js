// The page around the engine. Every control is an element whose id is the
// control's name in the window design (Picture1 the canvas, "Command10(7)" a
// tool button, Label4(1) a measurement row, Text1 the help box ...); the
// engine decides, the page only shows what it answers and hands it events.
//
// window.vzkit, for tests and for pages that embed this one:
//   vzkit.ready            Promise, resolved once the engine runs and the
//                          file named by ?open=RELATIVE_URL (if any) is drawn
//   vzkit.state()          the state lines as one string, "key=value" lines
//                          like the desktop's VZKIT_TEST_STATE_FILE: title,
//                          help, note, pattern, tool, designated, undo, redo,
//                          modified, shapes and shape(n), labels and label(n),
//                          editor, library, course page; then, sorted,
//                          caption/tooltip/disabled/pressed/place NAME=... of
//                          each control, places as "x y w h" in page pixels
//   vzkit.openBytes(name, Uint8Array)  opens a .vzl, .vzc or .vzp; a
//                          courseware's pages are opened first the same way
//                          (they are kept beside it); resolves to true when
//                          the page opened it
//   vzkit.saveBytes()      the pattern as saved (Uint8Array, empty when the
//                          save failed); a save also starts the download
//   vzkit.answers          an array of button codes (1 OK, 2 Cancel, 6 Yes,
//                          7 No) that the next questions take instead of
//                          asking in the page
"use strict";

(() => {
  const kLongPressMs = 600;
  const kTickMs = 20;
  const kDoubleClickMs = 400;
  const kPaletteSize = 52;  // the palette picture's pixels at the design size
  const kResult = {ok: 1, cancel: 2, yes: 6, no: 7};
  const kDesktopOnlyTip = 88, kOk = 89, kYes = 90, kNo = 91, kCancel = 92, kOpenFile = 93;
  // The measurement menu's items and the tools they choose.
  const kMeasureItems = [["C_DistnOf2Pnt", 50], ["C_Girth", 51], ["C_AreaOfPlg", 52],
    ["C_Angle", 53], ["C_Length", 54], ["C_Radio", 55], ["C_AreaSum", 56], ["C_AngleSum", 57],
    ["C_PartOfWhole", 58], ["EraseX", 59]];

  const byId = (id) => document.getElementById(id);
  let engine = null;
  let api = null;
  let view = null;
  let textsRevision = -1;
  // A live lesson (export-course --live) brings its files and the engine as
  // data in lesson.js, loaded before this script, so nothing is fetched.
  const lesson = window.VZKIT_LESSON;
  const askedScript = new URLSearchParams(location.search).get("script") ||
                      (lesson && lesson.script);
  let script = askedScript === "traditional" ? 1 : 0;

  const vzkit = {answers: []};
  window.vzkit = vzkit;

  // ---- The engine's entry points ----
  function bind(module) {
    const c = (name, ret, args) => module.cwrap(name, ret, args);
    const n = "number", s = "string";
    return {
      start: c("vz_start", null, [n, n, n]),
      frame: c("vz_frame", n, []), paneFrame: c("vz_pane_frame", n, []),
      width: c("vz_width", n, []), height: c("vz_height", n, []),
      paneWidth: c("vz_pane_width", n, []), paneHeight: c("vz_pane_height", n, []),
      press: c("vz_press", null, [n, n, n, n]), move: c("vz_move", null, [n, n, n, n]),
      release: c("vz_release", null, [n, n, n, n]), doubleClick: c("vz_double_click", null, []),
      key: c("vz_key", null, [n]), touch: c("vz_touch", null, [n, n]), tick: c("vz_tick", n, []),
      tool: c("vz_tool", null, [n]), toolHelp: c("vz_tool_help", null, [n]),
      controlHelp: c("vz_control_help", null, [s]), colour: c("vz_colour", null, [n, n, n, n]),
      fill: c("vz_fill", null, [n]), line: c("vz_line", null, [n]), list: c("vz_list", null, [n, n]),
      undo: c("vz_undo", null, []), redo: c("vz_redo", null, []), clear: c("vz_clear", null, []),
      measure: c("vz_measure", null, [n]), showTable: c("vz_show_table", null, []),
      measureRow: c("vz_measure_row", null, [n]), pickColour: c("vz_pick_colour", null, []),
      animation: c("vz_animation", null, [n]),
      speed: c("vz_speed", null, [n]), page: c("vz_page", null, [n]),
      libraryShow: c("vz_library_show", null, [n]), libraryFetch: c("vz_library_fetch", null, []),
      script: c("vz_script", null, [n]), resize: c("vz_resize", null, [n, n]),
      note: c("vz_note", null, [s]), open: c("vz_open", n, [s]),
      coursePages: c("vz_course_pages", s, [s]),
      save: c("vz_save", n, []), savedSize: c("vz_saved_size", n, []),
      savedName: c("vz_saved_name", s, []), state: c("vz_state", s, []), view: c("vz_view", s, []),
      texts: c("vz_texts", s, []),
      tools: c("vz_tools", s, [n]), uiText: c("vz_ui_text", s, [n, n]),
      colourCells: c("vz_colour_cells", s, []),
    };
  }

  // ---- Messages ----
  // A message with only OK is shown in the page and answered at once. A
  // question needs its answer before the engine goes on, and the page can
  // show one only once the engine has returned: so the first time a command
  // asks, the question takes its safe answer (the command does nothing yet),
  // the page asks in its own dialog, in the chosen script, and runs the
  // command again with the answer given. Answers a test queued come first.
  let pendingQuestion = null;
  const kQuestionButtons = {1: ["ok", "cancel"], 3: ["yes", "no", "cancel"], 4: ["yes", "no"],
                            7: ["no", "cancel"]};
  const kButtonText = {ok: kOk, yes: kYes, no: kNo, cancel: kCancel};

  function message(text, style, title) {
    const buttons = style & 15;
    if (buttons === 0) {
      showDialog(text, title, ["ok"], null);
      return kResult.ok;
    }
    if (vzkit.answers.length > 0) return vzkit.answers.shift();
    const choices = kQuestionButtons[buttons] || ["ok", "cancel"];
    pendingQuestion = {text, title, choices};
    return choices.includes("cancel") ? kResult.cancel : kResult.no;
  }

  // `answered` takes the button's code; null for a message. Esc answers a
  // question as its safe button would, so the command stays undone.
  function showDialog(text, title, choices, answered) {
    const dialog = byId("message");
    byId("message-text").textContent = text;
    dialog.dataset.title = title;
    const buttons = byId("message-buttons");
    buttons.replaceChildren(...choices.map((choice) => {
      const button = document.createElement("button");
      button.id = `message-${choice}`;
      button.textContent = api.uiText(script, kButtonText[choice]);
      if (answered) button.addEventListener("click", () => answered(kResult[choice]));
      return button;
    }));
    if (!dialog.open) dialog.showModal();
  }

  // ---- Showing what the engine answers ----
  // One picture kept for the canvas's size: a new one per frame cost more
  // than the rest of a drag step with a thousand shapes.
  let framePicture = null;
  function paint() {
    const canvas = byId("Picture1");
    const w = api.width(), h = api.height();
    // The frame first: making it may grow the engine's memory, which
    // detaches the buffer HEAPU8 held before.
    const frame = api.frame();
    if (framePicture === null || framePicture.width !== w || framePicture.height !== h)
      framePicture = new ImageData(w, h);
    framePicture.data.set(new Uint8Array(engine.HEAPU8.buffer, frame, w * h * 4));
    canvas.getContext("2d").putImageData(framePicture, 0, 0);
  }

  function paintPane() {
    const pane = byId("Picture2");
    const w = api.paneWidth(), h = api.paneHeight();
    pane.width = w;
    pane.height = h;
    const bytes = new Uint8ClampedArray(engine.HEAPU8.buffer, api.paneFrame(), w * h * 4);
    pane.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes), w, h), 0, 0);
  }

  function cssColour(colour) {
    const r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
    return `rgb(${r},${g},${b})`;
  }

  // Captions and tooltips by the controls' design names.
  function showTexts(texts) {
    for (const [name, text] of Object.entries(texts.captions)) {
      const element = byId(name);
      if (element === null) continue;
      if (element.tagName === "FIELDSET") element.querySelector("legend").textContent = text;
      else if (element.tagName === "BUTTON" && !element.querySelector("img")) element.textContent = text;
    }
    for (const [name, text] of Object.entries(texts.tooltips)) {
      const element = byId(name);
      if (element !== null && !element.classList.contains("desktop-only")) element.title = text;
    }
  }

  function refresh() {
    view = JSON.parse(api.view());
    paint();
    document.title = view.title;
    if (view.textsRevision !== textsRevision) {
      textsRevision = view.textsRevision;
      showTexts(JSON.parse(api.texts()));
    }
    byId("Text1").textContent = view.help;
    const note = byId("Text2");
    if (note.value !== view.note && document.activeElement !== note) note.value = view.note;
    byId("Undo").disabled = !view.undo;
    byId("Redo").disabled = !view.redo;
    document.querySelectorAll("#tools button").forEach((button) => {
      button.classList.toggle("pressed", Number(button.dataset.slot) === view.pressed);
    });
    byId("Command9").classList.toggle("pressed", view.picking);
    [0, 1, 2, 3, 4].forEach((i) => {
      const button = byId(`Command6(${i})`);
      button.disabled = !view.animation[i];
    });
    byId("Command6(2)").hidden = !view.playVisible;
    byId("Command6(4)").hidden = view.playVisible;
    view.lists.forEach((list, i) => {
      const select = byId(`List${i + 1}`);
      // Compared as given: an option's text drops the rows' leading blanks.
      const rowsText = list.rows.join("\n");
      if (select.dataset.rows !== rowsText) {
        select.replaceChildren(...list.rows.map((row, k) => new Option(row, String(k))));
        select.dataset.rows = rowsText;
      }
      select.hidden = !list.visible;
      select.selectedIndex = list.top;
    });
    byId("Frame7").hidden = !view.tableShown;
    const rows = byId("measure-rows");
    const tableText = view.table.join("\n");
    if (rows.dataset.rows !== tableText) rows.replaceChildren(...view.table.map((text, i) => {
      const item = document.createElement("li");
      item.id = `Label4(${i + 1})`;
      item.textContent = text;
      item.addEventListener("pointerdown", () => act(() => api.measureRow(i + 1)));
      return item;
    }));
    rows.dataset.rows = tableText;
    byId("Label1(0)").textContent = view.readouts[0];
    byId("Label1(1)").textContent = view.readouts[1];
    byId("Picture5(1)").style.background = cssColour(view.swatch);
    for (const id of ["Command4", "Command5", "Command8"]) byId(id).hidden = !view.pageButtons;
    byId("Command8").textContent = view.autoCaption;
    byId("Label2").textContent = view.pageLabel;
    byId("Label2").hidden = view.pageLabel === "";
    byId("Frame5").hidden = view.library === "";
    byId("HScroll1").max = String(Math.max(0, view.pieces));
    if (view.library !== "") paintPane();
    byId("Jti").classList.toggle("pressed", view.script === 0);
    byId("Tti").classList.toggle("pressed", view.script === 1);
  }

  // Every command goes through here: the engine acts, the page follows.
  function act(command) {
    command();
    refresh();
    if (pendingQuestion === null) return;
    const {text, title, choices} = pendingQuestion;
    pendingQuestion = null;
    showDialog(text, title, choices, (answer) => {
      vzkit.answers.push(answer);
      act(command);
    });
  }

  // ---- Building the controls ----
  function buildTools() {
    const grid = byId("tools");
    grid.replaceChildren();
    for (const row of JSON.parse(api.tools(script))) {
      const button = document.createElement("button");
      button.id = `Command10(${row.slot})`;
      button.dataset.slot = row.slot;
      button.style.gridRow = row.row;
      button.style.gridColumn = row.column;
      const icon = document.createElement("img");
      icon.src = "icons/" + row.icon;
      icon.alt = row.tip;
      button.append(icon);
      button.title = row.tip;
      button.addEventListener("click", () => act(() => api.tool(row.slot)));
      withHelp(button, () => api.toolHelp(row.slot));
      grid.append(button);
    }
  }

  function buildColours() {
    const cells = JSON.parse(api.colourCells());
    const palette = byId("Picture5(0)");
    const context = palette.getContext("2d");
    const side = palette.width / 6;
    cells.forEach((colour, i) => {
      context.fillStyle = cssColour(colour);
      context.fillRect((i % 6) * side, Math.floor(i / 6) * side, side, side);
    });
    const cellAt = (event) => {
      const box = palette.getBoundingClientRect();
      const column = Math.min(5, Math.floor((event.clientX - box.left) / box.width * 6));
      const row = Math.min(5, Math.floor((event.clientY - box.top) / box.height * 6));
      return {column, row};
    };
    palette.addEventListener("pointerdown", (event) => {
      const {column, row} = cellAt(event);
      const cell = kPaletteSize / 6;
      act(() => api.colour(cells[row * 6 + column], Math.round((column + 0.5) * cell),
                           Math.round((row + 0.5) * cell), event.button === 2 ? 2 : 1));
    });
    palette.addEventListener("contextmenu", (event) => event.preventDefault());
    byId("Command9").addEventListener("click", () => act(() => api.pickColour()));
    withHelp(byId("Picture5(1)"), () => api.controlHelp("Picture5(1)"));
  }

  // The swatches: a small square in each fill style, a line in each style.
  function buildStyles() {
    const styles = byId("styles");
    styles.replaceChildren();
    for (let i = 1; i <= 8; ++i) {
      const swatch = document.createElement("canvas");
      swatch.id = `Picture3(${i})`;
      swatch.width = 24;
      swatch.height = 18;
      drawFillSwatch(swatch.getContext("2d"), i - 1);
      swatch.addEventListener("pointerdown", () => act(() => api.fill(i)));
      styles.append(swatch);
    }
    for (let i = 1; i <= 6; ++i) {
      const swatch = document.createElement("canvas");
      swatch.id = `Picture4(${i})`;
      swatch.width = 24;
      swatch.height = 18;
      drawLineSwatch(swatch.getContext("2d"), i);
      swatch.addEventListener("pointerdown", () => act(() => api.line(i)));
      styles.append(swatch);
    }
  }

  function drawFillSwatch(context, style) {
    context.fillStyle = "#c0ffff";
    context.fillRect(0, 0, 24, 18);
    context.strokeStyle = context.fillStyle = "#0000ff";
    if (style === 0) context.fillRect(2, 2, 20, 14);
    const lines = {2: [[0, 1]], 3: [[1, 0]], 4: [[1, -1]], 5: [[1, 1]], 6: [[0, 1], [1, 0]],
                   7: [[1, -1], [1, 1]]}[style] || [];
    context.beginPath();
    for (const [dx, dy] of lines) {
      for (let k = -24; k <= 48; k += 4) {
        if (dx === 0) { context.moveTo(2, k + 0.5); context.lineTo(22, k + 0.5); }
        else if (dy === 0) { context.moveTo(k + 0.5, 2); context.lineTo(k + 0.5, 16); }
        else { context.moveTo(k, 2); context.lineTo(k + 14 * dx * -dy, 16); }
      }
    }
    context.save();
    context.rect(2, 2, 20, 14);
    context.clip();
    context.stroke();
    context.restore();
    context.strokeRect(2.5, 2.5, 19, 13);
  }

  function drawLineSwatch(context, index) {
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, 24, 18);
    context.strokeStyle = "#000";
    context.lineWidth = index <= 3 ? 1 : index - 2;
    context.setLineDash(index === 2 ? [2, 2] : []);
    if (index !== 1) {
      context.beginPath();
      context.moveTo(3, 9.5);
      context.lineTo(21, 9.5);
      context.stroke();
    }
  }

  function buildMenus() {
    // The Measure menu: its button opens the items, an item runs and closes it.
    const items = byId("measure-items");
    const menuItem = (name, command) => {
      const item = document.createElement("button");
      item.id = name;
      item.addEventListener("click", () => {
        items.hidden = true;
        act(command);
      });
      withHelp(item, () => api.controlHelp(name));
      return item;
    };
    items.replaceChildren(menuItem("ShowTable", () => api.showTable()),
                          ...kMeasureItems.map(([name, tool]) => menuItem(name, () => api.measure(tool))));
    byId("Measure").addEventListener("click", () => { items.hidden = !items.hidden; });
    byId("OpenNew").addEventListener("click", () => act(() => api.clear()));
    byId("OpenPtn").addEventListener("click", () => byId("file-picker").click());
    byId("Open_Plg").addEventListener("click", () => byId("file-picker").click());
    byId("file-picker").addEventListener("change", async (event) => {
      await openFiles([...event.target.files]);
      event.target.value = "";
    });
    byId("SaveOld").addEventListener("click", () => vzkit.saveBytes());
    byId("ToPrint").addEventListener("click", printCanvas);
    byId("Undo").addEventListener("click", () => act(() => api.undo()));
    byId("Redo").addEventListener("click", () => act(() => api.redo()));
    byId("Jti").addEventListener("click", () => switchScript(0));
    byId("Tti").addEventListener("click", () => switchScript(1));
  }

  function buildLists() {
    for (let i = 0; i < 4; ++i) {
      const select = byId(`List${i + 1}`);
      select.addEventListener("change", () => act(() => api.list(i, select.selectedIndex)));
    }
  }

  function buildAnimation() {
    [0, 1, 2, 3, 4].forEach((i) => {
      const button = byId(`Command6(${i})`);
      button.addEventListener("click", () => act(() => api.animation(i)));
      withHelp(button, () => api.controlHelp(`Command6(${i})`));
    });
    byId("HScroll2").addEventListener("input", (event) =>
      act(() => api.speed(Number(event.target.value))));
    byId("Command4").addEventListener("click", () => act(() => api.page(0)));
    byId("Command5").addEventListener("click", () => act(() => api.page(1)));
    byId("Command8").addEventListener("click", () => act(() => api.page(2)));
    byId("HScroll1").addEventListener("input", (event) =>
      act(() => api.libraryShow(Number(event.target.value))));
    byId("Command3(0)").addEventListener("click", () => act(() => api.libraryFetch()));
    withHelp(byId("Command3(0)"), () => api.controlHelp("Command3(0)"));
    byId("Text2").addEventListener("input", (event) => api.note(event.target.value));
    byId("message").addEventListener("close", () => refresh());
  }

  // The desktop-only controls stay in their places, disabled, and say so.
  function markDesktopOnly() {
    const tip = api.uiText(script, kDesktopOnlyTip);
    document.querySelectorAll(".desktop-only").forEach((element) => {
      element.disabled = true;
      element.title = tip;
    });
  }

  // A right press, or a finger held still, shows the control's help.
  function withHelp(element, showHelp) {
    element.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      act(showHelp);
    });
    let timer = 0;
    element.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch") return;
      timer = setTimeout(() => {
        timer = -1;
        act(showHelp);
      }, kLongPressMs);
    });
    const end = (event) => {
      if (timer === -1) event.preventDefault();
      if (timer > 0) clearTimeout(timer);
      timer = 0;
    };
    element.addEventListener("pointerup", end);
    element.addEventListener("pointercancel", end);
    element.addEventListener("click", (event) => {
      if (timer === -1) event.stopImmediatePropagation();
    }, true);
  }

  function switchScript(traditional) {
    script = traditional;
    document.documentElement.lang = traditional ? "zh-TW" : "zh-CN";
    act(() => api.script(traditional));
    buildTools();
    markDesktopOnly();
    byId("OpenPtn").title = api.uiText(script, kOpenFile);
    refresh();
  }

  // ---- The canvas: mouse, pen and fingers ----
  function canvasInput() {
    const canvas = byId("Picture1");
    const fingers = new Map();
    let lastRelease = null;
    const at = (event) => {
      const box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * canvas.width / box.width,
              (event.clientY - box.top) * canvas.height / box.height];
    };
    const shift = (event) => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0);
    const button = (event) => (event.button === 2 ? 2 : 1);
    const feedFingers = () => {
      const points = [...fingers.entries()];
      const buffer = engine._malloc(Math.max(1, points.length) * 12);
      const floats = new Float32Array(engine.HEAPU8.buffer, buffer, points.length * 3);
      points.forEach(([id, [x, y]], i) => floats.set([id, x, y], i * 3));
      api.touch(points.length, buffer);
      engine._free(buffer);
    };
    // Fingers on the canvas are the engine's alone: the browser makes no
    // gestures of them, so a quick stroke starts no fling whose end would
    // swallow the next tap on a button.
    for (const kind of ["touchstart", "touchmove"])
      canvas.addEventListener(kind, (event) => event.preventDefault(), {passive: false});
    canvas.addEventListener("pointerdown", (event) => {
      canvas.setPointerCapture(event.pointerId);
      if (event.pointerType === "touch") {
        fingers.set(event.pointerId, at(event));
        act(feedFingers);
        return;
      }
      const [x, y] = at(event);
      // A second press soon after a release, where it was, is a double
      // click instead of a press, as the desktop's toolkit reports it.
      const now = performance.now();
      if (lastRelease !== null && now - lastRelease.time < kDoubleClickMs &&
          Math.abs(x - lastRelease.x) <= 4 && Math.abs(y - lastRelease.y) <= 4 &&
          button(event) === 1) {
        lastRelease = null;
        act(() => api.doubleClick());
        return;
      }
      act(() => api.press(button(event), shift(event), x, y));
    });
    canvas.addEventListener("pointermove", (event) => {
      if (event.pointerType === "touch") {
        if (!fingers.has(event.pointerId)) return;
        fingers.set(event.pointerId, at(event));
        act(feedFingers);
        return;
      }
      const [x, y] = at(event);
      const held = (event.buttons & 1 ? 1 : 0) | (event.buttons & 2 ? 2 : 0);
      act(() => api.move(held, shift(event), x, y));
    });
    const lift = (event) => {
      if (event.pointerType === "touch") {
        fingers.delete(event.pointerId);
        act(feedFingers);
        return;
      }
      const [x, y] = at(event);
      lastRelease = {time: performance.now(), x, y};
      act(() => api.release(button(event), shift(event), x, y));
    };
    canvas.addEventListener("pointerup", lift);
    canvas.addEventListener("pointercancel", lift);
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    canvas.tabIndex = 0;
    canvas.addEventListener("keydown", (event) => {
      let code = event.key.length === 1 ? event.key.toUpperCase().charCodeAt(0) : 0;
      if (event.key === "Escape") code = 27;
      if (event.ctrlKey && code >= 65 && code <= 90) code -= 64;
      if (code === 0) return;
      event.preventDefault();
      act(() => api.key(code));
    });
    // The long press, the playback steps and the courseware's auto play run
    // on the engine's clock; the page only gives it the time.
    setInterval(() => {
      if (api.tick() === 1) refresh();
    }, kTickMs);
  }

  function fitCanvas() {
    const canvas = byId("Picture1");
    const box = byId("canvas-area").getBoundingClientRect();
    const width = Math.max(100, Math.floor(box.width));
    const height = Math.max(100, Math.floor(box.height));
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    api.resize(width, height);
  }

  // ---- Files ----
  // A file the page was given, by its name; a courseware's page may keep
  // its folders below the courseware's.
  function writeFile(name, bytes, keepFolders = false) {
    const parts = keepFolders ? name.split("/").filter((p) => p !== "" && p !== "..")
                              : [name.replace(/[\\/]/g, "_")];
    let folder = "/files";
    for (const part of parts.slice(0, -1)) {
      folder += "/" + part;
      if (!engine.FS.analyzePath(folder).exists) engine.FS.mkdir(folder);
    }
    const path = folder + "/" + parts[parts.length - 1];
    engine.FS.writeFile(path, bytes);
    return path;
  }

  // A courseware comes with its pages; they are written first, so the
  // courseware finds them beside it.
  async function openFiles(files) {
    const ordered = [...files].sort((a, b) =>
      Number(/\.vzc$/i.test(a.name)) - Number(/\.vzc$/i.test(b.name)));
    let opened = false;
    for (const file of ordered) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const path = writeFile(file.name, bytes);
      if (/\.vzl$/i.test(file.name) && ordered.some((f) => /\.vzc$/i.test(f.name))) continue;
      act(() => { opened = api.open(path) === 1 || opened; });
    }
    return opened;
  }

  function openBytesNow(name, bytes) {
    const path = writeFile(name, bytes);
    let opened = false;
    act(() => { opened = api.open(path) === 1; });
    return opened;
  }

  vzkit.openBytes = async (name, bytes) => {
    await vzkit.ready;
    return openBytesNow(name, bytes);
  };

  vzkit.saveBytes = () => {
    let bytes = new Uint8Array(0);
    act(() => {
      const pointer = api.save();
      bytes = engine.HEAPU8.slice(pointer, pointer + api.savedSize());
    });
    if (bytes.length > 0) {
      const link = byId("download");
      const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
      link.href = url;
      link.download = api.savedName();
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 1000);
    }
    return bytes;
  };

  function printCanvas() {
    byId("print-picture").src = byId("Picture1").toDataURL("image/png");
    window.print();
  }

  function dropFiles() {
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      if (event.dataTransfer.files.length > 0) openFiles([...event.dataTransfer.files]);
    });
  }

  // ?open=RELATIVE_URL, fetched relative to the page; a courseware's pages
  // are fetched beside it first.
  async function openFromAddress() {
    const wanted = new URLSearchParams(location.search).get("open");
    if (!wanted) return;
    const url = new URL(wanted, location.href);
    const fetchBytes = async (address) => {
      const answer = await fetch(address);
      if (!answer.ok) throw new Error(`${address}: ${answer.status}`);
      return new Uint8Array(await answer.arrayBuffer());
    };
    const name = decodeURIComponent(url.pathname.split("/").pop());
    let bytes;
    try {
      bytes = await fetchBytes(url);
    } catch (error) {
      // Opened as a file that is not there, the engine names it in its
      // message as it names any missing file.
      console.warn(error);
      act(() => api.open("/files/" + name.replace(/[\\/]/g, "_")));
      return;
    }
    if (/\.vzc$/i.test(name)) {
      const path = writeFile(name, bytes);
      for (const page of api.coursePages(path).split("\n").filter(Boolean)) {
        try {
          writeFile(page, await fetchBytes(new URL(page, url)), true);
        } catch (error) {
          console.warn(error);  // opening the courseware says which page is missing
        }
      }
    }
    // Not vzkit.openBytes: it waits for vzkit.ready, which waits for this.
    openBytesNow(name, bytes);
  }

  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

  // The live lesson's files where the courseware looks for them: beside it
  // under /files/lesson, a page from elsewhere at its own absolute path.
  function openLesson() {
    for (const [path, data] of Object.entries(lesson.files)) {
      const full = path.startsWith("/") ? path : "/files/lesson/" + path;
      engine.FS.mkdirTree(full.slice(0, full.lastIndexOf("/")));
      engine.FS.writeFile(full, fromBase64(data));
    }
    act(() => api.open("/files/lesson/" + lesson.open));
  }

  // ---- The state lines ----
  vzkit.state = () => {
    const lines = api.state().trimEnd().split("\n");
    const controls = [];
    const oneLine = (text) => text.replace(/\\/g, "\\\\").replace(/\r?\n/g, "\\n");
    document.querySelectorAll("[id]").forEach((element) => {
      const name = element.id;
      if (!/^[A-Z][A-Za-z0-9_]*(\(\d+\))?$/.test(name)) return;
      // Menu items as the desktop writes them: "menu NAME=caption".
      const inMenu = element.closest("#menubar") !== null;
      if (inMenu && element.tagName === "BUTTON") {
        const text = element.textContent;
        controls.push(`menu ${name}=${oneLine(text)}` + (element.disabled ? " [disabled]" : "") +
                      (element.classList.contains("pressed") ? " [checked]" : ""));
      }
      const visible = element.offsetParent !== null || element === document.body;
      const caption = element.tagName === "FIELDSET" ? element.querySelector("legend").textContent
        : (element.tagName === "BUTTON" || element.tagName === "SPAN" || element.tagName === "LI")
          ? element.textContent : "";
      if (caption !== "" && !inMenu) controls.push(`caption ${name}=${oneLine(caption)}`);
      if (element.title) controls.push(`tooltip ${name}=${oneLine(element.title)}`);
      if (element.tagName === "SELECT" && element.options.length > 0) {
        controls.push(`rows ${name}=${element.options[0].text} .. ` +
                      element.options[element.options.length - 1].text);
        controls.push(`top ${name}=${element.selectedIndex}`);
      }
      if (element.disabled) controls.push(`disabled ${name}`);
      if (element.classList.contains("pressed")) controls.push(`pressed ${name}`);
      if (visible) {
        const box = element.getBoundingClientRect();
        controls.push(`place ${name}=${Math.round(box.left + scrollX)} ${Math.round(box.top + scrollY)} ` +
                      `${Math.round(box.width)} ${Math.round(box.height)}`);
      }
    });
    const dialog = byId("message");
    if (dialog.open) {
      // As the desktop writes a message box: its buttons by caption, sorted.
      const buttons = [...byId("message-buttons").children];
      lines.push(`modal=message`);
      lines.push(`question=${oneLine(byId("message-text").textContent)} [` +
                 buttons.map((b) => b.textContent).sort().join(", ") + "]");
      for (const button of buttons) {
        const box = button.getBoundingClientRect();
        lines.push(`place question ${button.textContent}=${Math.round(box.left)} ` +
                   `${Math.round(box.top)} ${Math.round(box.width)} ${Math.round(box.height)}`);
      }
    }
    controls.sort();
    return [...lines, ...controls].join("\n") + "\n";
  };

  // ---- Start ----
  vzkit.ready = new Promise((resolve, reject) => {
    const textCanvas = document.createElement("canvas");
    const textContext = textCanvas.getContext("2d", {willReadFrequently: true});
    createVzkitEngine({
      vzkitTextContext: () => textContext,
      vzkitWindowFont: "12px sans-serif",
      // The canvas font's old Windows names, then the system's Chinese faces.
      vzkitCanvasFaces: (face) => [face && `"${face}"`, '"Noto Serif CJK SC"', '"Songti SC"',
                                   '"SimSun"', "serif"].filter(Boolean).join(", "),
      vzkitMessage: (text, style, title) => message(text, style, title),
      ...(lesson ? {wasmBinary: fromBase64(lesson.wasm)} : {}),
    }).then((module) => {
      engine = module;
      api = bind(module);
      const canvas = byId("Picture1");
      const box = byId("canvas-area").getBoundingClientRect();
      canvas.width = Math.max(100, Math.floor(box.width));
      canvas.height = Math.max(100, Math.floor(box.height));
      api.start(canvas.width, canvas.height, script);
      buildTools();
      buildColours();
      buildStyles();
      buildMenus();
      buildLists();
      buildAnimation();
      markDesktopOnly();
      byId("OpenPtn").title = api.uiText(script, kOpenFile);
      canvasInput();
      dropFiles();
      new ResizeObserver(() => act(fitCanvas)).observe(byId("canvas-area"));
      document.documentElement.lang = script ? "zh-TW" : "zh-CN";
      refresh();
      resolve();
    }, reject);
  }).then(() => (lesson ? openLesson() : openFromAddress())).then(() => refresh());
})();
