// The page's half of the test harness (browser): requests go out through the binding the
// harness adds, zandrelHarness, and its answers come back through zandrelHarnessReply, each
// waking the program's event loop. A box the program shows is noted and dismissed as a user
// dismisses it, with its OK button.
var Harness = {
  made: 0,
  answers: new Map(),
  boxes: [],
  send: function(request) {
    request.id = ++Harness.made;
    window.zandrelHarness(JSON.stringify(request));
    return request.id;
  },
};

window.zandrelHarnessReply = function(answer) {
  Harness.answers.set(answer.id, JSON.stringify(answer));
  Page.push(0);
};

new MutationObserver(function() {
  document.querySelectorAll('dialog[open]:not([data-noted])').forEach(function(box) {
    box.dataset.noted = '';
    var icon = box.querySelector('.vcl-icon');
    Harness.boxes.push((icon ? icon.dataset.kind : 'plain') + ' box, ' +
        (box.matches(':modal') ? 'modal' : 'modeless') + ', ' +
        box.querySelector('.vcl-title').textContent + ': ' +
        box.querySelector('p').textContent);
    var ok = box.querySelector('button').getBoundingClientRect();
    Harness.send({op: 'mouse', x: Math.round(ok.left + ok.width / 2),
        y: Math.round(ok.top + ok.height / 2), clicks: 1});
  });
}).observe(document.documentElement, {childList: true, subtree: true, attributes: true,
    attributeFilter: ['open']});

// The test's main, run once the runtime is ready, as the platform's start-up runs it: its
// status, once it has returned after every wait of its own, is the page's exit. Its output is
// plain text, for a log rather than a terminal.
Module.noInitialRun = true;
Module.onRuntimeInitialized = function() {
  var args = ['test', '--no-colors'];
  var argv = _malloc(4 * (args.length + 1));
  args.forEach(function(arg, i) { HEAP32[(argv >> 2) + i] = allocateUTF8(arg); });
  HEAP32[(argv >> 2) + args.length] = 0;
  Promise.resolve(ccall('main', 'number', ['number', 'number'], [args.length, argv],
                        {async: true}))
      .then(function(status) { Harness.send({op: 'exit', status: status}); });
};
Module.onAbort = function(what) {
  console.error('aborted: ' + what);
  Harness.send({op: 'exit', status: 134});
};
