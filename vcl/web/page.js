// The page the browser backend draws its windows on, and the user's input to them. Input
// only queues what it means for the program; the program takes it from the queue when it
// waits (page_next), so that all of its code runs on its one stack, which a modal call can
// then suspend. While a modal call is up the windows are inert, as a desktop's disabled
// windows are: they take no input, and assistive technology knows it.
mergeInto(LibraryManager.library, {
  $Page__postset: 'Page.start();',
  $Page: {
    // Element number -> what the page keeps of it: its node, and its kind's parts.
    elements: null,
    made: 0,
    queue: [],
    wake: null,
    modal: 0,
    pictures: [null],
    picked: null,

    start: function() {
      Page.elements = new Map();
      var style = document.createElement('style');
      style.textContent = [
        '.vcl-window { position: absolute; box-sizing: border-box; display: flex;',
        '  flex-direction: column; border: 1px solid #7a7a7a; background: #f0f0f0;',
        '  box-shadow: 0 2px 8px rgba(0, 0, 0, 0.3); font: 12px sans-serif; }',
        // A hidden window keeps its place and size, as a desktop's does.
        '.vcl-window[hidden] { display: flex; visibility: hidden; }',
        '.vcl-title { display: flex; align-items: center; gap: 4px; height: 22px;',
        '  padding: 0 4px; background: #dfe6ee; white-space: nowrap; overflow: hidden;',
        '  user-select: none; }',
        '.vcl-title img { width: 16px; height: 16px; }',
        '.vcl-client { position: relative; flex: 1; overflow: hidden; }',
        // A control is exactly its place and size: its frame is drawn inside it.
        '.vcl-control { position: absolute; box-sizing: border-box; margin: 0; padding: 0;',
        '  border: none; font: inherit; overflow: hidden; box-shadow: inset 0 0 0 1px #8f8f8f; }',
        '.vcl-button { display: flex; align-items: center; justify-content: center; gap: 4px;',
        '  white-space: nowrap; border-radius: 2px; background: linear-gradient(#fdfdfd, #e4e4e4); }',
        '.vcl-button:active { background: #cfe3f7; }',
        '.vcl-tree { overflow: auto; background: #fff; outline-offset: -2px; }',
        '.vcl-tree > [role=treeitem]:first-child { margin-top: 2px; }',
        '.vcl-tree [role=group] { padding-left: var(--indent); }',
        '.vcl-tree [role=group][hidden] { display: none; }',
        '.vcl-row { display: flex; align-items: center; gap: 2px; height: 18px;',
        '  white-space: nowrap; width: max-content; padding-right: 4px; }',
        '.vcl-toggle { width: 9px; height: 9px; box-sizing: border-box; margin: 0 3px;',
        '  font: 9px/7px monospace; text-align: center; }',
        '[aria-expanded] > .vcl-row > .vcl-toggle { border: 1px solid #919191; }',
        '[aria-expanded=false] > .vcl-row > .vcl-toggle::before { content: "+"; }',
        '[aria-expanded=true] > .vcl-row > .vcl-toggle::before { content: "\\2212"; }',
        '.vcl-picture { width: var(--picture); height: 16px; background-repeat: no-repeat;',
        '  background-image: var(--normal); background-position: var(--normal-at); }',
        '[aria-selected=true] > .vcl-row > .vcl-picture { background-image: var(--selected);',
        '  background-position: var(--selected-at); }',
        '.vcl-label { padding: 0 2px; }',
        '[aria-selected=true] > .vcl-row > .vcl-label { background: #0078d7; color: #fff; }',
        '.vcl-label input { font: inherit; width: 12em; }',
        '.vcl-box { min-width: 240px; max-width: 480px; padding: 0; border: 1px solid #7a7a7a; }',
        '.vcl-box-body { display: flex; align-items: flex-start; gap: 12px; margin: 16px; }',
        '.vcl-box p { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }',
        '.vcl-icon { flex: none; width: 32px; height: 32px; border-radius: 50%;',
        '  background: #d92b2b; color: #fff; font: bold 22px/32px sans-serif; text-align: center; }',
        '.vcl-icon::before { content: "\\00d7"; }',
        '.vcl-box form { margin: 0; padding: 8px 16px; text-align: right; background: #f0f0f0; }',
      ].join('\n');
      document.head.appendChild(style);
    },

    add: function(node, record) {
      record = record || {};
      record.node = node;
      node.dataset.vcl = ++Page.made;
      Page.elements.set(Page.made, record);
      return Page.made;
    },
    node: function(element) {
      return element ? Page.elements.get(element).node : document.body;
    },
    client: function(element) {
      var record = Page.elements.get(element);
      return element ? record.client || record.node : document.body;
    },
    push: function(target) {
      Page.queue.push(target);
      if (Page.wake) {
        var wake = Page.wake;
        Page.wake = null;
        wake();
      }
    },
    // Runs `start` with the function that ends the modal call, with the value it returns.
    modalCall: function(start) {
      return Asyncify.handleSleep(function(wakeUp) {
        Page.setModal(+1);
        start(function(value) {
          Page.setModal(-1);
          wakeUp(value);
        });
      });
    },
    setModal: function(change) {
      Page.modal += change;
      Page.elements.forEach(function(record) {
        if (record.client)
          record.node.inert = Page.modal > 0;
      });
    },

    // Tab and Shift+Tab go round the window's controls, as in a desktop's window, rather
    // than out of the page.
    cycleTab: function(client, event) {
      if (event.key !== 'Tab' || event.defaultPrevented)
        return;
      var controls = Array.prototype.filter.call(client.querySelectorAll('button, [tabindex="0"]'),
          function(control) { return !control.disabled && control.offsetParent !== null; });
      if (!controls.length)
        return;
      var at = controls.indexOf(document.activeElement);
      var last = controls.length - 1;
      if (event.shiftKey ? at <= 0 : at === last || at < 0) {
        controls[event.shiftKey ? last : 0].focus();
        event.preventDefault();
      }
    },

    // A tree's items, for keys and clicks.
    visibleItems: function(tree) {
      return Array.prototype.filter.call(tree.node.querySelectorAll('[role=treeitem]'),
          function(item) { return item.offsetParent !== null; });
    },
    select: function(tree, item) {
      if (tree.selected)
        tree.selected.setAttribute('aria-selected', 'false');
      tree.selected = item;
      if (item) {
        // The selected item is in sight: the items above it open.
        for (var above = Page.parentItem(item); above; above = Page.parentItem(above))
          Page.expand(above, true);
        item.setAttribute('aria-selected', 'true');
        tree.node.setAttribute('aria-activedescendant', item.id);
        item.firstChild.scrollIntoView({block: 'nearest', inline: 'nearest'});
      } else {
        tree.node.removeAttribute('aria-activedescendant');
      }
    },
    expand: function(item, open) {
      if (!item.hasAttribute('aria-expanded'))
        return;
      item.setAttribute('aria-expanded', open ? 'true' : 'false');
      item.lastChild.hidden = !open;
    },
    expandAll: function(item) {
      Page.expand(item, true);
      item.querySelectorAll('[aria-expanded]').forEach(function(below) {
        Page.expand(below, true);
      });
    },
    parentItem: function(item) {
      var group = item.parentNode;
      return group.getAttribute('role') === 'group' ? group.parentNode : null;
    },
    treeKey: function(tree, event) {
      var item = tree.selected;
      var items = Page.visibleItems(tree);
      var at = items.indexOf(item);
      var moveTo = function(index) {
        if (items.length)
          Page.select(tree, items[Math.max(0, Math.min(items.length - 1, index))]);
      };
      switch (event.key) {
      case 'ArrowDown': moveTo(at + 1); break;
      case 'ArrowUp': moveTo(at < 0 ? 0 : at - 1); break;
      case 'Home': moveTo(0); break;
      case 'End': moveTo(items.length - 1); break;
      case 'ArrowRight':
        if (!item)
          moveTo(0);
        else if (item.getAttribute('aria-expanded') === 'false')
          Page.expand(item, true);
        else if (item.getAttribute('aria-expanded') === 'true')
          Page.select(tree, item.lastChild.firstChild);
        break;
      case 'ArrowLeft':
        if (item && item.getAttribute('aria-expanded') === 'true')
          Page.expand(item, false);
        else if (item && Page.parentItem(item))
          Page.select(tree, Page.parentItem(item));
        break;
      case '*':
        if (item)
          Page.expandAll(item);
        break;
      case 'Enter':
        if (item)
          Page.expand(item, item.getAttribute('aria-expanded') === 'false');
        break;
      case 'F2':
        if (item)
          Page.editLabel(tree, item);
        break;
      default:
        return;
      }
      event.preventDefault();
    },
    // Edits the item's label in place: Enter or leaving the field keeps what was typed,
    // Escape the label as it was.
    editLabel: function(tree, item) {
      var label = item.firstChild.lastChild;
      var field = document.createElement('input');
      var text = label.textContent;
      field.value = text;
      label.textContent = '';
      label.appendChild(field);
      var ended = false;
      var end = function(keep) {
        if (ended)
          return;
        ended = true;
        label.textContent = keep ? field.value : text;
        tree.node.focus();
      };
      field.addEventListener('keydown', function(event) {
        event.stopPropagation();
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          end(event.key === 'Enter');
        }
      });
      field.addEventListener('blur', function() { end(true); });
      field.focus();
      field.select();
    },
    // Has `style` show picture `normal` of the tree's strip, and `selected` while its item is
    // selected; none for an index outside the strip.
    setPictures: function(tree, style, normal, selected) {
      [['normal', normal], ['selected', selected]].forEach(function(state) {
        var shown = state[1] >= 0 && state[1] < tree.count;
        style.setProperty('--' + state[0], shown ? tree.strip : 'none');
        style.setProperty('--' + state[0] + '-at', -state[1] * tree.width + 'px 0');
      });
    },
    // Shows an item's own pictures; an item not told any shows the tree's, 0 and 0.
    showPicture: function(tree, item) {
      var picture = item.firstChild.childNodes[1];
      picture.hidden = !tree.strip;
      if ('normal' in item.dataset)
        Page.setPictures(tree, picture.style, Number(item.dataset.normal),
                         Number(item.dataset.selected));
    },
  },

  page_form__deps: ['$Page'],
  page_form__sig: 'ii',
  page_form: function(owner) {
    var node = document.createElement('div');
    node.className = 'vcl-window';
    node.hidden = true;
    node.setAttribute('role', 'region');
    var title = document.createElement('div');
    title.className = 'vcl-title';
    var icon = document.createElement('img');
    icon.alt = '';
    icon.hidden = !Page.icon;
    if (Page.icon)
      icon.src = Page.icon;
    var caption = document.createElement('span');
    caption.id = 'vcl-caption-' + (Page.made + 1);
    node.setAttribute('aria-labelledby', caption.id);
    title.append(icon, caption);
    var client = document.createElement('div');
    client.className = 'vcl-client';
    node.append(title, client);
    node.addEventListener('keydown', function(event) { Page.cycleTab(client, event); });
    Page.client(owner).appendChild(node);
    return Page.add(node, {client: client, caption: caption, icon: icon});
  },

  page_button__deps: ['$Page'],
  page_button__sig: 'iii',
  page_button: function(parent, target) {
    var node = document.createElement('button');
    node.type = 'button';
    node.className = 'vcl-control vcl-button';
    var glyph = document.createElement('img');
    glyph.alt = '';
    glyph.hidden = true;
    var caption = document.createElement('span');
    node.append(glyph, caption);
    // Pressed by a click or Space; Enter is not for it.
    node.addEventListener('keydown', function(event) {
      if (event.key === 'Enter')
        event.preventDefault();
    });
    node.addEventListener('click', function() { Page.push(target); });
    Page.client(parent).appendChild(node);
    return Page.add(node, {caption: caption, glyph: glyph, target: target});
  },

  page_tree__deps: ['$Page'],
  page_tree__sig: 'ii',
  page_tree: function(parent) {
    var node = document.createElement('div');
    node.className = 'vcl-control vcl-tree';
    node.setAttribute('role', 'tree');
    node.tabIndex = 0;
    var tree = {items: [null], strip: '', width: 0, count: 0, selected: null};
    node.addEventListener('keydown', function(event) { Page.treeKey(tree, event); });
    node.addEventListener('click', function(event) {
      var item = event.target.closest('[role=treeitem]');
      if (item && node.contains(item) && !event.target.closest('input'))
        Page.select(tree, item);
    });
    node.addEventListener('dblclick', function(event) {
      var item = event.target.closest('[role=treeitem]');
      if (item && node.contains(item) && !event.target.closest('input'))
        Page.expand(item, item.getAttribute('aria-expanded') === 'false');
    });
    Page.client(parent).appendChild(node);
    var element = Page.add(node, tree);
    tree.name = 'vcl-item-' + element + '-';
    return element;
  },

  page_remove__deps: ['$Page'],
  page_remove__sig: 'vi',
  page_remove: function(element) {
    var record = Page.elements.get(element);
    record.node.remove();
    Page.queue = Page.queue.filter(function(target) { return target !== record.target; });
    Page.elements.delete(element);
  },

  page_place__deps: ['$Page'],
  page_place__sig: 'viiiii',
  page_place: function(element, left, top, width, height) {
    var style = Page.node(element).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  page_setAccessibleName__deps: ['$Page'],
  page_setAccessibleName__sig: 'vii',
  page_setAccessibleName: function(element, name) {
    Page.node(element).setAttribute('aria-label', UTF8ToString(name));
  },

  page_setCaption__deps: ['$Page'],
  page_setCaption__sig: 'vii',
  page_setCaption: function(element, caption) {
    var record = Page.elements.get(element);
    record.caption.textContent = UTF8ToString(caption);
    if (element === Page.main)
      document.title = record.caption.textContent;
  },

  page_setFont__deps: ['$Page'],
  page_setFont__sig: 'viiii',
  page_setFont: function(form, family, pixels, styles) {
    var style = Page.client(form).style;
    family = UTF8ToString(family);
    style.fontFamily = family ? JSON.stringify(family) + ', sans-serif' : '';
    style.fontSize = pixels ? pixels + 'px' : '';
    style.fontWeight = styles & 1 ? 'bold' : '';
    style.fontStyle = styles & 2 ? 'italic' : '';
    style.textDecoration = [styles & 4 ? 'underline' : '', styles & 8 ? 'line-through' : '']
        .join(' ').trim();
  },

  page_setTabOrder__deps: ['$Page'],
  page_setTabOrder__sig: 'viii',
  page_setTabOrder: function(form, elements, count) {
    // The page's own order is Tab's: the controls in order first, the others after them.
    var client = Page.client(form);
    var ordered = [];
    for (var i = 0; i < count; i++)
      ordered.push(Page.node(HEAP32[(elements >> 2) + i]));
    Array.prototype.forEach.call(client.children, function(child) {
      if (ordered.indexOf(child) < 0)
        ordered.push(child);
    });
    client.append.apply(client, ordered);
  },

  page_picture__deps: ['$Page'],
  page_picture__sig: 'iii',
  page_picture: function(bytes, size) {
    var data = HEAPU8.slice(bytes, bytes + size);
    Page.pictures.push(URL.createObjectURL(new Blob([data], {type: 'image/png'})));
    return Page.pictures.length - 1;
  },

  page_setGlyph__deps: ['$Page'],
  page_setGlyph__sig: 'viiii',
  page_setGlyph: function(button, picture, dense, pixels) {
    var glyph = Page.elements.get(button).glyph;
    glyph.hidden = !picture;
    if (!picture) {
      glyph.removeAttribute('src');
      glyph.removeAttribute('srcset');
      return;
    }
    glyph.width = glyph.height = pixels;
    glyph.src = Page.pictures[picture];
    glyph.srcset = Page.pictures[picture] + ' 1x' + (dense ? ', ' + Page.pictures[dense] + ' 2x' : '');
  },

  page_setIcon__deps: ['$Page'],
  page_setIcon__sig: 'vi',
  page_setIcon: function(picture) {
    Page.icon = Page.pictures[picture];
    var link = document.createElement('link');
    link.rel = 'icon';
    link.type = 'image/png';
    link.href = Page.icon;
    document.head.appendChild(link);
    Page.elements.forEach(function(record) {
      if (record.icon) {
        record.icon.src = Page.icon;
        record.icon.hidden = false;
      }
    });
  },

  page_setIndent__deps: ['$Page'],
  page_setIndent__sig: 'vii',
  page_setIndent: function(tree, pixels) {
    Page.node(tree).style.setProperty('--indent', pixels + 'px');
  },

  page_setImages__deps: ['$Page'],
  page_setImages__sig: 'viiii',
  page_setImages: function(tree, strip, width, count) {
    var record = Page.elements.get(tree);
    record.strip = strip ? 'url(' + Page.pictures[strip] + ')' : '';
    record.width = width;
    record.count = count;
    record.node.style.setProperty('--picture', (strip ? width : 0) + 'px');
    Page.setPictures(record, record.node.style, 0, 0);
    record.items.forEach(function(item) {
      if (item)
        Page.showPicture(record, item);
    });
  },

  page_addItem__deps: ['$Page'],
  page_addItem__sig: 'iiii',
  page_addItem: function(tree, parent, text) {
    var record = Page.elements.get(tree);
    var item = document.createElement('div');
    item.setAttribute('role', 'treeitem');
    item.setAttribute('aria-selected', 'false');
    item.id = record.name + record.items.length;
    var row = document.createElement('span');
    row.className = 'vcl-row';
    var toggle = document.createElement('span');
    toggle.className = 'vcl-toggle';
    toggle.setAttribute('aria-hidden', 'true');
    var picture = document.createElement('span');
    picture.className = 'vcl-picture';
    picture.hidden = !record.strip;
    var label = document.createElement('span');
    label.className = 'vcl-label';
    label.textContent = UTF8ToString(text);
    row.append(toggle, picture, label);
    item.appendChild(row);
    var above = parent ? record.items[parent] : null;
    item.level = above ? above.level + 1 : 1;
    item.setAttribute('aria-level', item.level);
    if (above) {
      if (!above.hasAttribute('aria-expanded')) {
        var group = document.createElement('div');
        group.setAttribute('role', 'group');
        group.hidden = true;
        above.appendChild(group);
        above.setAttribute('aria-expanded', 'false');
      }
      above.lastChild.appendChild(item);
    } else {
      record.node.appendChild(item);
    }
    record.items.push(item);
    return record.items.length - 1;
  },

  page_setItemPictures__deps: ['$Page'],
  page_setItemPictures__sig: 'viiii',
  page_setItemPictures: function(tree, item, normal, selected) {
    var record = Page.elements.get(tree);
    var node = record.items[item];
    node.dataset.normal = normal;
    node.dataset.selected = selected;
    Page.showPicture(record, node);
  },

  page_clearTree__deps: ['$Page'],
  page_clearTree__sig: 'vi',
  page_clearTree: function(tree) {
    var record = Page.elements.get(tree);
    record.node.replaceChildren();
    record.items = [null];
    Page.select(record, null);
  },

  page_run__deps: ['$Page'],
  page_run__sig: 'vi',
  page_run: function(form) {
    var record = Page.elements.get(form);
    Page.main = form;
    document.title = record.caption.textContent;
    record.node.hidden = false;
    var first = record.client.querySelector('button, [tabindex]');
    if (first)
      first.focus();
  },

  page_next__deps: ['$Page'],
  page_next__sig: 'i',
  page_next: function() {
    // What is queued already is taken at once, with no wait.
    return Asyncify.handleSleep(function(wakeUp) {
      var take = function() { wakeUp(Page.queue.shift()); };
      if (Page.queue.length)
        take();
      else
        Page.wake = take;
    });
  },

  page_chooseFile__deps: ['$Page'],
  page_chooseFile__sig: 'i',
  page_chooseFile: function() {
    return Page.modalCall(function(done) {
      var chooser = document.createElement('input');
      chooser.type = 'file';
      chooser.addEventListener('change', function() {
        var file = chooser.files[0];
        Page.picked = file || null;
        done(file ? allocateUTF8(file.name) : 0);
      });
      chooser.addEventListener('cancel', function() { done(0); });
      chooser.click();
    });
  },

  page_readPicked__deps: ['$Page'],
  page_readPicked__sig: 'iiii',
  page_readPicked: function(name, buffer, limit) {
    var file = Page.picked;
    if (!file || file.name !== UTF8ToString(name))
      return -1;
    return Page.modalCall(function(done) {
      file.slice(0, limit).arrayBuffer().then(function(bytes) {
        HEAPU8.set(new Uint8Array(bytes), buffer);
        done(bytes.byteLength);
      }, function() { done(-1); });
    });
  },

  page_showBox__deps: ['$Page'],
  page_showBox__sig: 'vii',
  page_showBox: function(title, message) {
    title = UTF8ToString(title);
    message = UTF8ToString(message);
    return Page.modalCall(function(done) {
      var box = document.createElement('dialog');
      box.className = 'vcl-box';
      box.setAttribute('role', 'alertdialog');
      var caption = document.createElement('div');
      caption.className = 'vcl-title';
      caption.textContent = title;
      caption.id = 'vcl-box-caption';
      var icon = document.createElement('span');
      icon.className = 'vcl-icon';
      icon.dataset.kind = 'error';
      icon.setAttribute('role', 'img');
      icon.setAttribute('aria-label', 'Error');
      var text = document.createElement('p');
      text.textContent = message;
      text.id = 'vcl-box-text';
      var body = document.createElement('div');
      body.className = 'vcl-box-body';
      body.append(icon, text);
      box.setAttribute('aria-labelledby', caption.id);
      box.setAttribute('aria-describedby', text.id);
      var buttons = document.createElement('form');
      buttons.method = 'dialog';
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      buttons.appendChild(ok);
      box.append(caption, body, buttons);
      document.body.appendChild(box);
      box.addEventListener('close', function() {
        box.remove();
        done();
      });
      box.showModal();
      ok.focus();
    });
  },
});
