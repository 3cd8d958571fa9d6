// Where this copy of the page finds the promotion server: scripts/web serves its own
// config.js naming the sample server; a deployment writes its maker's server here.
window.tumbleberryConfig = {promoUrl: ''};
